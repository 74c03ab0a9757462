#!/usr/bin/env bash
# numchart-server driven with curl: its pictures equal numchart-cli's byte for byte, and
# every bad request gets its clear status, also from slow senders and past the queue.
#
#   server_test.sh NUMCHART_SERVER NUMCHART_CLI WORK_DIRECTORY
set -euo pipefail

(($# == 3)) || {
  echo "usage: server_test.sh NUMCHART_SERVER NUMCHART_CLI WORK_DIRECTORY" >&2
  exit 2
}
server=$1 cli=$2 work=$3
# shellcheck source=SCRIPTDIR/server-lib.sh
source "$(dirname "$0")/server-lib.sh"
trap stop_servers EXIT
require_tools curl cmp gzip
rm -rf "$work"
mkdir -p "$work/runtime"
# The server dates its charts in Slovak whatever its locale; numchart-cli takes the user's,
# so it is run in a Slovak one for the bytes to compare. Its register is a fresh one of the
# test's, so that the texts it draws on are the shipped ones, as the server's are.
export LC_ALL=C.UTF-8
export XDG_DATA_HOME=$work/data
unset NUMCHART_REGISTER
cli_in_slovak() {
  LC_ALL=sk_SK.UTF-8 "$cli" "$@"
}

RUNTIME_DIRECTORY=$work/runtime start_server "$server" "$work/server.log" --request-time 2
base=http://127.0.0.1:$server_port

# status METHOD-AND-CURL-ARGUMENTS...: the status code of one request.
status() {
  curl -s -o /dev/null -w '%{http_code}' "$@"
}

expect_status() {
  local expected=$1 what=$2 got
  shift 2
  got=$(status "$@")
  [[ $got == "$expected" ]] || fail "$what: status $got, expected $expected"
}

# same_document A B: the two files are the same, but for a PDF's time of making, which moves on
# to the next second between two requests now and then.
same_document() {
  cmp -s <(without_creation_date <"$1") <(without_creation_date <"$2")
}
without_creation_date() {
  LC_ALL=C sed 's|^/CreationDate (D:[^)]*)$|/CreationDate ()|'
}

# The same texts as numchart-cli options and as form keys; the CLI's own picture is compared
# with the server's byte for byte.
inputs=(
  "7|3|1968|jan novak|kral||"
  "29|2|1984|Ľudmila Šťastná|Kováčová|14:30|Banská Bystrica"
  "7|13|1968|jan novak|kral|25|"
  "1|1|1899|Ondrej Mráz||7.05|Žilina"
)
number=0
for input in "${inputs[@]}"; do
  IFS='|' read -r day month year name birth hour place <<<"$input"
  number=$((number + 1))
  for format in png jpg svg; do
    cli_in_slovak --day "$day" --month "$month" --year "$year" --name "$name" \
      --birth-surname "$birth" --hour "$hour" --place "$place" --today 2025-03-07 \
      --output "$work/cli-$number.$format" 2>/dev/null || (($? == 4)) || fail "numchart-cli failed on input $number"
    code=$(curl -s -w "%{http_code}" -o "$work/server-$number.$format" -G "$base/chart" \
      --data-urlencode "day=$day" --data-urlencode "month=$month" --data-urlencode "year=$year" \
      --data-urlencode "name=$name" --data-urlencode "birth_surname=$birth" \
      --data-urlencode "hour=$hour" --data-urlencode "place=$place" \
      --data-urlencode today=2025-03-07 --data-urlencode "format=$format")
    [[ $code == 200 ]] || fail "input $number as $format: status $code"
    cmp -s "$work/cli-$number.$format" "$work/server-$number.$format" ||
      fail "input $number as $format differs from numchart-cli's"
  done
done
echo "png, jpg and svg equal numchart-cli's for ${#inputs[@]} inputs"

# The chart's values: the CLI's bytes, a year of the chart given or not.
number=0
for input in "${inputs[@]}"; do
  IFS='|' read -r day month year name birth hour place <<<"$input"
  number=$((number + 1))
  for forecast_year in "" 2031; do
    cli_in_slovak --day "$day" --month "$month" --year "$year" --name "$name" \
      --birth-surname "$birth" --hour "$hour" --place "$place" \
      --forecast-year "$forecast_year" --today 2025-03-07 \
      --json "$work/cli-$number-$forecast_year.json" 2>/dev/null || (($? == 4)) ||
      fail "numchart-cli --json failed on input $number"
    type=$(curl -s -w "%{content_type}" -o "$work/server-$number-$forecast_year.json" \
      -G "$base/chart" --data-urlencode "day=$day" --data-urlencode "month=$month" \
      --data-urlencode "year=$year" --data-urlencode "name=$name" \
      --data-urlencode "birth_surname=$birth" --data-urlencode "hour=$hour" \
      --data-urlencode "place=$place" --data-urlencode "forecast_year=$forecast_year" \
      --data-urlencode today=2025-03-07 --data-urlencode format=json)
    [[ $type == application/json ]] || fail "input $number as JSON came as $type"
    cmp -s "$work/cli-$number-$forecast_year.json" "$work/server-$number-$forecast_year.json" ||
      fail "input $number as JSON (year of the chart '$forecast_year') differs from numchart-cli's"
  done
done
refusal=$(curl -s -w '\n%{http_code} %{content_type}' "$base/chart?name=jan&format=json")
expected_refusal=$'{\n  "error": "Zadane vstupne udaje su chybne!"\n}\n\n422 application/json'
[[ $refusal == "$expected_refusal" ]] || fail "a refused JSON request got: $refusal"
refusal=$(curl -s "$base/chart?name=a+b&forecast_year=1899&format=json")
[[ $refusal == $'{\n  "error": "Chybne zadany rok prognozy!"\n}' ]] ||
  fail "a bad year of the chart as JSON got: $refusal"
# A second person: the comparison document; the partner's refusal named as the partner's; the
# partner's keys given empty leave the one chart's bytes as they are.
partner='partner_day=29&partner_month=2&partner_year=1984&partner_name=Eva+Mrazova'
type=$(curl -s -w "%{http_code} %{content_type}" -o "$work/comparison.json" \
  "$base/chart?day=7&month=3&year=1968&name=jan+novak&$partner&today=2025-03-07&format=json")
[[ $type == "200 application/json" ]] || fail "the comparison as JSON came as $type"
grep -q '^  "comparison": {$' "$work/comparison.json" || fail "no comparison in the document"
# The same two persons through numchart-cli, the partner from its (the test's) Kartoteka.
cli_in_slovak --add-person --day 29 --month 2 --year 1984 --name "Eva Mráz" --hour 14:30 \
  --place Košice >/dev/null
for forecast_year in "" 2031; do
  cli_in_slovak --day 7 --month 3 --year 1968 --name "jan novak" --birth-surname kral \
    --forecast-year "$forecast_year" --partner 1 --today 2025-03-07 \
    --json "$work/cli-comparison.json" || fail "numchart-cli --partner failed"
  curl -s -o "$work/server-comparison.json" -G "$base/chart" --data-urlencode day=7 \
    --data-urlencode month=3 --data-urlencode year=1968 --data-urlencode "name=jan novak" \
    --data-urlencode birth_surname=kral --data-urlencode "forecast_year=$forecast_year" \
    --data-urlencode partner_day=29 --data-urlencode partner_month=2 \
    --data-urlencode partner_year=1984 --data-urlencode "partner_name=Eva Mráz" \
    --data-urlencode partner_hour=14:30 --data-urlencode partner_place=Košice \
    --data-urlencode today=2025-03-07 --data-urlencode format=json
  cmp -s "$work/cli-comparison.json" "$work/server-comparison.json" ||
    fail "the comparison as JSON (year of the chart '$forecast_year') differs from numchart-cli's"
done
refusal=$(curl -s -w '\n%{http_code}' \
  "$base/chart?name=jan+novak&partner_day=123&partner_name=eva+m&format=json")
[[ $refusal == $'{\n  "error": "Partner: Den narodenia ma najviac 2 cislice!"\n}\n\n422' ]] ||
  fail "a refused partner as JSON got: $refusal"
empty='partner_day=&partner_month=&partner_year=&partner_name=&partner_birth_surname='
empty+='&partner_hour=&partner_place='
curl -s -o "$work/empty-partner.json" "$base/chart?day=7&month=3&year=1968&name=jan+novak" \
  --data-urlencode birth_surname=kral -G --data "$empty&today=2025-03-07&format=json"
cmp -s "$work/server-1-.json" "$work/empty-partner.json" ||
  fail "the partner's keys given empty change the chart's JSON"
grep -q '"date_stamp": "7. 3. 2025"' "$work/server-1-.json" ||
  fail "the server's date stamp is not Slovak: $(grep date_stamp "$work/server-1-.json")"
grep -q '"interpretations": \[$' "$work/server-1-.json" ||
  fail "the server's JSON has no texts of the shipped set"
echo "JSON equals numchart-cli's for ${#inputs[@]} inputs"

curl -s -o "$work/server.pdf" "$base/chart?day=7&month=3&year=1968&name=jan+novak&format=pdf"
[[ $(head -c 5 "$work/server.pdf") == "%PDF-" ]] || fail "format=pdf is not a PDF"

worked='day=7&month=3&year=1968&name=jan+novak&birth_surname=kral'
expect_status 200 "the form" "$base/"
expect_status 200 "the health check" "$base/healthz"
expect_status 200 "a POSTed form" --data "$worked" "$base/chart"
expect_status 200 "a bad month draws" "$base/chart?day=7&month=13&year=1968&name=a+b"
expect_status 422 "a name without a blank" --data "name=jan" "$base/chart"
expect_status 404 "an unknown page" "$base/nothing"
expect_status 404 "an unknown format" "$base/chart?$worked&format=gif"
expect_status 405 "PUT" -X PUT "$base/chart"
expect_status 405 "POST to the form" --data "$worked" "$base/"
expect_status 400 "a broken escape" "$base/chart?name=%zz"
expect_status 400 "a repeated key" "$base/chart?name=a+b&name=c+d"
expect_status 400 "invalid UTF-8" "$base/chart?name=a+%FF"
expect_status 415 "a multipart form" -F "name=a b" "$base/chart"
long=$(head -c 9000 /dev/zero | tr '\0' a)
expect_status 414 "a long request line" "$base/chart?place=$long"
expect_status 431 "long headers" -H "X-Long: $long" "$base/"
expect_status 413 "a long body" --data "place=$long" "$base/chart"
expect_status 413 "a long body announced" -H "Content-Length: 100000" --data "x" "$base/chart"

# Pages, the style sheet and the SVG go gzipped to a client that takes gzip and unchanged to
# one that does not; pictures and PDF go unchanged to both.
pinned="$worked&today=2025-03-07"
for target in / /style.css "/chart?$pinned" "/chart?$pinned&format=svg" \
  "/chart?$pinned&format=png" "/chart?$pinned&format=pdf"; do
  curl -s -D "$work/plain.headers" -o "$work/plain.body" "$base$target"
  curl -s -D "$work/gzip.headers" -o "$work/gzip.body" -H 'Accept-Encoding: gzip' \
    "$base$target"
  ! grep -qi '^Content-Encoding' "$work/plain.headers" || fail "$target compressed unasked"
  case $target in
  *format=png | *format=pdf)
    ! grep -qi '^Content-Encoding' "$work/gzip.headers" || fail "$target compressed"
    same_document "$work/plain.body" "$work/gzip.body" || fail "$target differs when gzip is taken"
    ;;
  *)
    grep -qi '^Content-Encoding: gzip' "$work/gzip.headers" || fail "$target not gzipped"
    grep -qi '^Vary: Accept-Encoding' "$work/gzip.headers" || fail "$target without Vary"
    grep -qi '^Vary: Accept-Encoding' "$work/plain.headers" || fail "$target without Vary"
    gzip -dc "$work/gzip.body" | cmp -s - "$work/plain.body" ||
      fail "$target gzipped is not the same page"
    ;;
  esac
done
posted=$(curl -s -D - -o /dev/null --compressed --data "$pinned" "$base/chart")
grep -qi '^Content-Encoding: gzip' <<<"$posted" || fail "a POSTed result page not gzipped"
refused=$(curl -s -D - -o /dev/null -H 'Accept-Encoding: gzip;q=0, *' "$base/")
! grep -qi '^Content-Encoding' <<<"$refused" || fail "gzip sent though refused with q=0"

headers=$(curl -s -D - -o /dev/null "$base/chart?$worked")
grep -qi "^Content-Security-Policy: default-src 'self'" <<<"$headers" || fail "no CSP: $headers"
grep -qi '^X-Content-Type-Options: nosniff' <<<"$headers" || fail "no nosniff"

# A request line without Host is malformed HTTP/1.1: 400 from the library.
raw=$(printf 'GET / HTTP/1.1\r\n\r\n' | timeout 5 curl -s telnet://127.0.0.1:"$server_port" 2>/dev/null | head -n 1 || true)
[[ $raw == "HTTP/1.1 400"* ]] || fail "a request without Host got: $raw"

# A sender too slow with its headers is cut after --request-time while others are answered.
exec 3<>"/dev/tcp/127.0.0.1/$server_port"
printf 'GET / HTTP/1.1\r\nHost: x\r\n' >&3
expect_status 200 "a request beside a slow one" "$base/healthz"
if timeout 6 cat <&3 >"$work/slow.out"; then
  [[ ! -s $work/slow.out ]] || fail "the slow sender got an answer: $(cat "$work/slow.out")"
else
  fail "the slow sender was not cut within 6 s"
fi
exec 3<&-

# The log has one line a request and never the birth data of a query.
! grep -q -e 'novak' -e '?' -e 'day=' "$work/server.log" || fail "the access log holds a query"
grep -q ' GET /chart 200 ' "$work/server.log" || fail "no access log line for a chart"
leftovers=$(ls -A "$work/runtime")
[[ -z $leftovers ]] || fail "short-lived files were left behind: $leftovers"

# One worker and one waiting place: of many charts at once, some are turned away with 503.
start_server "$server" "$work/busy.log" --workers 1 --queue 1
busy=http://127.0.0.1:$server_port
requests=()
for i in $(seq 1 40); do requests+=(-o /dev/null "$busy/chart?$worked&place=$i&format=pdf"); done
curl -s --parallel --parallel-immediate --parallel-max 40 -D "$work/busy.headers" \
  "${requests[@]}" || true
grep -q '^HTTP/1.1 503' "$work/busy.headers" || fail "no 503 past the queue"
grep -qi '^Retry-After: ' "$work/busy.headers" || fail "the 503 has no Retry-After"
grep -q '^HTTP/1.1 200' "$work/busy.headers" || fail "no chart at all past the queue"
expect_status 200 "a chart after the rush" "$busy/chart?$worked&format=png"
stop_servers_cleanly

# A texts file the server cannot use stops it at start, saying why; a good one is taken.
printf '{"format": "numchart-texts", "version": 1, "entries": [%s]}' \
  '{"key": "no_such_key", "value": "1", "text": "a"}' >"$work/bad-texts.json"
for texts in "$work/bad-texts.json" "$work/missing-texts.json" "$work"; do
  exited=0
  timeout 20 "$server" --listen 127.0.0.1:0 --texts "$texts" 2>"$work/texts.err" || exited=$?
  ((exited == 1)) || fail "--texts $texts: status $exited, expected 1"
  grep -q -e '^polozka 1: Neznamy kluc vykladu: no_such_key!$' -e 'sa neda citat' \
    "$work/texts.err" || fail "--texts $texts: $(cat "$work/texts.err")"
done
start_server "$server" "$work/texts.log" --texts "$(dirname "$0")/../../data/own-texts.json"
expect_status 200 "a chart with own texts" "http://127.0.0.1:$server_port/chart?$worked&format=png"
stop_servers_cleanly

echo "every status as expected; log in $work"
