# Sourced by tests/web/run.sh and bench/web.sh: serves a built site on a
# free loopback port with web/serve.py, as a host would, and waits until it
# answers.
#   serve_site SITE LOG WHO   sets $server (its pid) and $url; WHO names the
#                             caller in the message if the server never starts
# The caller's EXIT trap stops the server.
serve_site() {
  local site=$1 log=$2 who=$3
  /usr/bin/python3 web/serve.py "$site" 0 >"$log" 2>&1 &
  server=$!
  url=""
  for _ in $(seq 100); do
    url=$(sed -n 's/^serving //p' "$log")
    [ -n "$url" ] && return 0
    sleep 0.1
  done
  echo "$who: the server did not start:" >&2
  cat "$log" >&2
  exit 1
}
