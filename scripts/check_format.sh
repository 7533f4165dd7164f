#!/usr/bin/env bash
# Fails when a changed line of C++ differs from .clang-format; untouched code is never checked.
#   scripts/check_format.sh [BASE]
# The changed lines are those that differ between BASE and the working tree (committed, staged
# or not), plus every line of a C++ file not yet added to git. BASE is, when not given: the merge
# base with `main` on another branch; on `main` itself its last commit's parent (the lines the
# last commit or merge brought); HEAD in a clone without history. `git clang-format BASE`
# reformats exactly the lines this check names.
set -euo pipefail
cd "$(dirname "$0")/.."

EXTENSIONS=c,h,cc,cpp,cxx,hh,hpp,hxx

if ! git rev-parse --verify -q HEAD >/dev/null 2>&1; then
  echo "check_format: not a git checkout; no changed lines to check"
  exit 0
fi

base=${1:-}
if [ -z "$base" ]; then
  head=$(git rev-parse HEAD)
  if main=$(git rev-parse --verify -q main^{commit}) && [ "$main" != "$head" ]; then
    base=$(git merge-base HEAD main)
  fi
  if [ -z "$base" ] || [ "$base" = "$head" ]; then
    base=$(git rev-parse --verify -q HEAD~1^{commit} || echo "$head")
  fi
fi

status=0
diff=$(git clang-format --diff --extensions "$EXTENSIONS" "$base" -- 2>&1) || status=$?
# Newer git-clang-format exits 1 when it finds a diff: only an exit without a diff is a failure.
if [ "$status" -ne 0 ] && ! grep -q '^diff --git' <<<"$diff"; then
  echo "check_format: git clang-format failed:" >&2
  echo "$diff" >&2
  exit 1
fi
if grep -q '^diff --git' <<<"$diff"; then
  echo "check_format: changed lines differ from .clang-format (since $(git rev-parse --short "$base")):" >&2
  echo "$diff" >&2
  echo "check_format: \`git clang-format $(git rev-parse --short "$base")\` formats them" >&2
  status=1
fi

# New files git does not know yet are new in every line.
mapfile -t untracked < <(git ls-files --others --exclude-standard -- \
  '*.c' '*.h' '*.cc' '*.cpp' '*.cxx' '*.hh' '*.hpp' '*.hxx')
for f in "${untracked[@]}"; do
  if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then
    echo "check_format: $f (not added to git yet) differs from .clang-format; clang-format -i $f" >&2
    status=1
  fi
done

[ "$status" -eq 0 ] && echo "check_format: the changed lines since $(git rev-parse --short "$base") are formatted"
exit "$status"
