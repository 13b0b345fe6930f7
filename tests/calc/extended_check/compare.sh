#!/usr/bin/env bash
# Runs extended_check natively and under Node and compares the digests; on
# a difference, lists that operation's results from both and shows the first
# that differs.
#   compare.sh NATIVE_EXTENDED_CHECK NODE_EXTENDED_CHECK_JS [CASES]
set -euo pipefail
native=$1 node_js=$2 cases=${3:-4194304}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$native" "$cases" >"$work/native"
node "$node_js" "$cases" >"$work/node"
cat "$work/native"
if cmp -s "$work/native" "$work/node"; then
    echo "extended_check: the x87 and the software model agree on every result"
    exit 0
fi
echo "extended_check: the software model differs from the x87:" >&2
diff "$work/native" "$work/node" >&2 || true
diff "$work/native" "$work/node" | sed -n 's/^< \(.*[a-z]\) \{1,\}[0-9]\{1,\} [0-9a-f]\{16\}$/\1/p' | while read -r op; do
    "$native" --list "$op" "$cases" >"$work/native.list"
    node "$node_js" --list "$op" "$cases" >"$work/node.list"
    echo "first differing results of $op (x87 < > model):" >&2
    diff "$work/native.list" "$work/node.list" | head -4 >&2 || true
done
exit 1
