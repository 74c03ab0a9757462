# What every test script needs: a failure that ends the test, and a skip (status 77, which
# ctest counts as skipped) when a tool is missing. Sourced by the scripts' own libraries.
# shellcheck shell=bash

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

require_tools() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null || {
      echo "SKIP: $tool is not installed" >&2
      exit 77
    }
  done
}
