# Reads what `ctest --output-on-failure` prints and shows it compactly: a
# progress line at every tenth of the tests, each failure with its name and
# everything the failing test printed, and CTest's summary at the end.
# Every line goes in full to the log file named by -v logFile=FILE.
function shortName(line) {
  sub(/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /, "", line)
  sub(/ +# GetParam\(\).*$/, "", line)
  sub(/ \.\.\.+.*$/, "", line)
  return line
}
{ print > logFile }
/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
  split($1, count, "/")
  done = count[1]; total = count[2]
  inFailure = 0
  if ($0 ~ /\*\*\*|Failed|Timeout|Not Run|Exception/ && $0 !~ / Passed |Skipped/) {
    failures++
    print "FAILED: " shortName($0)
    inFailure = 1
  }
  step = int(total / 10); if (step < 1) step = 1
  if (done % step == 0 || done == total)
    printf "tests: %d of %d done, %d failed\n", done, total, failures + 0
  next
}
/^ +Start +[0-9]+: / { inFailure = 0; next }
/^[0-9]+% tests passed/ { summary = 1 }
inFailure || summary { print }
