#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from .clang-format.
#   scripts/check_format.sh [FILE...]
# Without files it checks every C++ file git tracks and every one not yet added. The tree is kept
# formatted as a whole; `git clang-format` formats a change's lines before a commit and
# `clang-format -i FILE` a whole file. Lists of macro calls that clang-format lays out differently
# on each pass (the X-macro tables) stand between `// clang-format off` and `// clang-format on`.
set -euo pipefail
cd "$(dirname "$0")/.."

patterns=('*.c' '*.h' '*.cc' '*.cpp' '*.cxx' '*.hh' '*.hpp' '*.hxx')
if [ "$#" -gt 0 ]; then
  files=("$@")
elif git rev-parse --verify -q HEAD >/dev/null 2>&1; then
  mapfile -t files < <({ git ls-files -- "${patterns[@]}";
                         git ls-files --others --exclude-standard -- "${patterns[@]}"; } |
                       while read -r f; do [ -f "$f" ] && echo "$f"; done)
else
  mapfile -t files < <(find src tests bench -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
fi

jobs=$(nproc 2>/dev/null || echo 4)
bad=$(printf '%s\0' "${files[@]}" |
      xargs -0 -P "$jobs" -n 100 clang-format --dry-run -Werror 2>&1 >/dev/null |
      sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u || true)
if [ -n "$bad" ]; then
  echo "check_format: these files differ from .clang-format:" >&2
  sed 's/^/  /' <<<"$bad" >&2
  echo "check_format: \`clang-format -i FILE\` formats a file (\`git clang-format\` only your lines)" >&2
  exit 1
fi
echo "check_format: ${#files[@]} files formatted"
