#!/usr/bin/env bash
# Checks that every C++ file git tracks is formatted as .clang-format says; lists the ones that
# are not (clang-format -i FILE formats one). Tables that read better aligned by hand are kept
# between "clang-format off" and "clang-format on".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang-format

unformatted=()
while IFS= read -r file; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files '*.cpp' '*.h')
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "Not formatted as .clang-format says (clang-format -i FILE):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "All $(git ls-files '*.cpp' '*.h' | wc -l) C++ files are formatted."
