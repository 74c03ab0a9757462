#!/usr/bin/env bash
# Two numchart-server instances behind nginx on loopback, with the site file of the package
# and a certificate made here: both answer through the one HTTPS address, plain HTTP is
# redirected to HTTPS, and HTTPS answers carry HSTS.
#
#   nginx_test.sh NUMCHART_SERVER SITE_FILE WORK_DIRECTORY
set -euo pipefail

(($# == 3)) || {
  echo "usage: nginx_test.sh NUMCHART_SERVER SITE_FILE WORK_DIRECTORY" >&2
  exit 2
}
server=$1 site=$2 work=$3
# shellcheck source=SCRIPTDIR/server-lib.sh
source "$(dirname "$0")/server-lib.sh"
require_tools curl openssl
nginx=$(command -v nginx || echo /usr/sbin/nginx)
[[ -x $nginx ]] || {
  echo "SKIP: nginx is not installed" >&2
  exit 77
}
nginx_pid=""
stop_all() {
  [[ -z $nginx_pid ]] || kill "$nginx_pid" 2>/dev/null || true
  [[ -z $nginx_pid ]] || wait "$nginx_pid" 2>/dev/null || true
  stop_servers
}
trap stop_all EXIT
rm -rf "$work"
mkdir -p "$work"
# nginx's configuration takes paths unquoted: its files go to a folder whose path has no blank,
# wherever the build lives.
if [[ $work == *[[:space:]]* ]]; then
  work=$(mktemp -d)
  trap 'stop_all; rm -rf "$work"' EXIT
fi
mkdir -p "$work/temp"

start_server "$server" "$work/first.log"
first=$server_port
start_server "$server" "$work/second.log"
second=$server_port
read -r http https < <(/usr/bin/python3 -c '
import socket
ports = []
sockets = [socket.socket() for _ in range(2)]
for s in sockets:
    s.bind(("127.0.0.1", 0))
    ports.append(s.getsockname()[1])
print(*ports)')

openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost \
  -addext subjectAltName=DNS:localhost -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null

# The packaged site file with this test's ports, certificate and log.
sed -e "s|server 127.0.0.1:8080;|server 127.0.0.1:$first;|" \
  -e "s|server 127.0.0.1:8081;|server 127.0.0.1:$second;|" \
  -e "s|listen 80;|listen 127.0.0.1:$http;|" -e "s|listen 443 ssl http2;|listen 127.0.0.1:$https ssl http2;|" \
  -e '/listen \[::\]/d' \
  -e "s|/etc/ssl/numchart/fullchain.pem|$work/cert.pem|" \
  -e "s|/etc/ssl/numchart/privkey.pem|$work/key.pem|" \
  -e "s|/var/log/nginx/numchart.access.log|$work/access.log|" "$site" >"$work/site.conf"
grep -q "127.0.0.1:$first;" "$work/site.conf" || fail "the site file has no upstream 8080"
cat >"$work/nginx.conf" <<CONF
daemon off;
worker_processes 1;
pid $work/nginx.pid;
error_log $work/error.log;
events { worker_connections 256; }
http {
    client_body_temp_path $work/temp/body;
    proxy_temp_path $work/temp/proxy;
    fastcgi_temp_path $work/temp/fastcgi;
    uwsgi_temp_path $work/temp/uwsgi;
    scgi_temp_path $work/temp/scgi;
    include $work/site.conf;
}
CONF
"$nginx" -t -q -e "$work/error.log" -c "$work/nginx.conf" || fail "nginx rejects the site file"
"$nginx" -e "$work/error.log" -c "$work/nginx.conf" &
nginx_pid=$!

secure=(--cacert "$work/cert.pem" --resolve "localhost:$https:127.0.0.1")
tenths=0
until curl -s -o /dev/null "${secure[@]}" "https://localhost:$https/healthz"; do
  ((tenths < 100)) || fail "nginx did not start: $(cat "$work/error.log")"
  sleep 0.1
  tenths=$((tenths + 1))
done

worked='day=7&month=3&year=1968&name=jan+novak&birth_surname=kral'
for i in 1 2 3 4; do
  page=$(curl -s -f "${secure[@]}" "https://localhost:$https/chart?$worked") ||
    fail "HTTPS request $i failed"
  grep -q 'Úskalia: 4,1,3,3' <<<"$page" || fail "HTTPS request $i has no chart page"
done
for log in first second; do
  grep -q ' GET /chart 200 ' "$work/$log.log" || fail "the $log instance answered no chart"
done

headers=$(curl -s -D - -o /dev/null "${secure[@]}" "https://localhost:$https/")
grep -qi '^Strict-Transport-Security: max-age=' <<<"$headers" || fail "no HSTS: $headers"
grep -qi "^Content-Security-Policy: default-src 'self'" <<<"$headers" || fail "no CSP through nginx"

redirect=$(curl -s -o /dev/null -w '%{http_code} %{redirect_url}' "http://127.0.0.1:$http/chart?$worked")
[[ $redirect == "301 https://"*"/chart?$worked" ]] || fail "plain HTTP got: $redirect"

! grep -q 'novak' "$work/access.log" || fail "nginx logged a query"
echo "two instances answer through nginx over HTTPS; HTTP is redirected"
