#!/usr/bin/env bash
# Fuzzes the saved-game and atlas descriptor parsers with libFuzzer, for a fixed time each
# (seconds, default 300), outside CI. New inputs are merged into the kept corpus
# tests/fuzz/corpus/<target>; an input that breaks a parser is kept in tests/fuzz/crashes/<target>.
# Both folders are replayed by the game tests.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
tools/install-deps.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

for pair in saves:save_parser_fuzz atlas:atlas_descriptor_fuzz; do
  target="${pair%%:*}"
  binary="build/fuzz/${pair#*:}"
  corpus="tests/fuzz/corpus/$target"
  crashes="tests/fuzz/crashes/$target"
  scratch="$(mktemp -d)"
  mkdir -p "$corpus" "$crashes"
  echo "== $target: $seconds s"
  status=0
  "$binary" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$crashes/" -print_final_stats=1 "$scratch" "$corpus" 2>&1 |
    grep -E "^(#[0-9]+ +DONE|stat::|==[0-9]+==ERROR|SUMMARY)" || status=$?
  # Keep only the inputs that add coverage.
  "$binary" -merge=1 "$corpus" "$scratch" >/dev/null 2>&1
  rm -rf "$scratch"
  echo "   corpus: $(ls "$corpus" | wc -l) files, crash inputs: $(ls "$crashes" | wc -l)"
done
