"""Runs the browser tests: every test_*.py here, or those whose names match
the -k patterns given; ends with a line 'browser: N passed, N failed'."""

import sys
import time
import unittest


class TimedResult(unittest.TextTestResult):
    """Notes how long each test took, to name the slowest at the end."""

    def startTest(self, test):
        self._started = time.monotonic()
        super().startTest(test)

    def stopTest(self, test):
        super().stopTest(test)
        self.timings = getattr(self, "timings", [])
        self.timings.append((time.monotonic() - self._started, test.id()))


def main(argv):
    loader = unittest.TestLoader()
    patterns = [argv[i + 1] for i, a in enumerate(argv[:-1]) if a == "-k"]
    if patterns:
        loader.testNamePatterns = ["*%s*" % p for p in patterns]
    suite = loader.discover(".", pattern="test_*.py")
    started = time.monotonic()
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout,
                                     resultclass=TimedResult).run(suite)
    for seconds, name in sorted(getattr(result, "timings", []), reverse=True)[:5]:
        print("%6.1f s  %s" % (seconds, name))
    # A test whose subtests fail counts once.
    failed = len({id(getattr(t, "test_case", t))
                  for t, _ in result.failures + result.errors})
    passed = result.testsRun - failed - len(result.skipped)
    print("%d s" % (time.monotonic() - started))
    print("browser: %d passed, %d failed, %d skipped"
          % (passed, failed, len(result.skipped)))
    return 0 if result.wasSuccessful() and result.testsRun else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
