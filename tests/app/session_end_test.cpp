// The session's checkpoints and its end: what is saved, what goes on, and
// what a second signal does.

#include <session_end.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include <csignal>

using kestrova::app::SessionEnd;

namespace {

volatile std::sig_atomic_t earlierHandlerCalls = 0;
void earlierHandler(int) { earlierHandlerCalls = earlierHandlerCalls + 1; }

void (*handlerOf(int signal))(int)
{
    struct sigaction action { };
    ::sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

} // namespace

class SessionEndTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aCheckpointSavesAndTheProgramGoesOn();
    void aCheckpointThatCannotSaveGoesOnAllTheSame();
    void theFirstSignalEndsTheSessionAndTheSecondGoesToTheEarlierHandler_data();
    void theFirstSignalEndsTheSessionAndTheSecondGoesToTheEarlierHandler();
    void signalsIgnoredAtStartStayIgnored_data();
    void signalsIgnoredAtStartStayIgnored();
};

void SessionEndTest::aCheckpointSavesAndTheProgramGoesOn()
{
    SessionEnd session;
    int saves = 0;
    session.setSaveSettings([&saves] { ++saves; });

    // The event loop the request arrives in keeps running to its own end.
    QEventLoop loop;
    QTimer::singleShot(0, &session, [&session] { session.commitData(); });
    QTimer::singleShot(50, &loop, [&loop] { loop.exit(7); });
    QCOMPARE(loop.exec(), 7);
    QCOMPARE(saves, 1);
    QVERIFY(!session.ended());
}

void SessionEndTest::aCheckpointThatCannotSaveGoesOnAllTheSame()
{
    SessionEnd session;
    session.commitData(); // nothing to save yet
    session.setSaveSettings([] { throw std::runtime_error("disk full"); });
    QTest::ignoreMessage(QtWarningMsg, "Kestrova: settings not saved for the session: disk full");
    session.commitData();
    QVERIFY(!session.ended());
}

void SessionEndTest::theFirstSignalEndsTheSessionAndTheSecondGoesToTheEarlierHandler_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

void SessionEndTest::theFirstSignalEndsTheSessionAndTheSecondGoesToTheEarlierHandler()
{
    QFETCH(int, signal);
    struct sigaction earlier { };
    earlier.sa_handler = earlierHandler;
    sigemptyset(&earlier.sa_mask);
    struct sigaction before[3]{};
    const int signals[] = {SIGTERM, SIGHUP, SIGINT};
    for (int i = 0; i < 3; ++i)
        ::sigaction(signals[i], &earlier, &before[i]);
    earlierHandlerCalls = 0;
    {
        SessionEnd session;
        QVERIFY(handlerOf(signal) != earlierHandler);
        std::raise(signal);
        QTRY_VERIFY(session.ended());
        QCOMPARE(static_cast<int>(earlierHandlerCalls), 0);
        // A save that hangs: the next signal is no longer Kestrova's.
        for (const int other : signals)
            QVERIFY(handlerOf(other) == earlierHandler);
        std::raise(signal);
        QCOMPARE(static_cast<int>(earlierHandlerCalls), 1);
    }
    for (const int other : signals)
        QVERIFY(handlerOf(other) == earlierHandler);
    for (int i = 0; i < 3; ++i)
        ::sigaction(signals[i], &before[i], nullptr);
}

// nohup and background jobs start the program with these ignored: they
// stay ignored, and the session goes on; SIGTERM still ends it.
void SessionEndTest::signalsIgnoredAtStartStayIgnored_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGHUP (nohup)") << SIGHUP;
    QTest::newRow("SIGINT (background job)") << SIGINT;
}

void SessionEndTest::signalsIgnoredAtStartStayIgnored()
{
    QFETCH(int, signal);
    struct sigaction ignore { };
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction before { };
    ::sigaction(signal, &ignore, &before);
    {
        SessionEnd session;
        QVERIFY(handlerOf(signal) == SIG_IGN);
        std::raise(signal);
        // A watched signal is written to the event loop's socket before raise returns.
        QCoreApplication::processEvents();
        QVERIFY(!session.ended());
        std::raise(SIGTERM);
        QTRY_VERIFY(session.ended());
        QVERIFY(handlerOf(signal) == SIG_IGN);
    }
    QVERIFY(handlerOf(signal) == SIG_IGN);
    ::sigaction(signal, &before, nullptr);
}

QTEST_MAIN(SessionEndTest)
#include "session_end_test.moc"
