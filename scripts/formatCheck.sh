#!/usr/bin/env bash
# Fails when a source file under src/, tools/ or tests/ differs from the layout in .clang-format,
# naming each such file. clang-format -i on a file puts it right.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
while IFS= read -r file; do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        echo "not in the layout of .clang-format: $file" >&2
        status=1
    fi
done < <(git ls-files 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h')
exit "$status"
