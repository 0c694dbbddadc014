#!/usr/bin/env bash
# Turns the readable UTF-8 world tree SRC into the KOI8-R data tree DEST.
# World files are refreshed on every call. server.ini is copied only when
# DEST has none, so an operator's settings stay; saved characters and the
# saved world calendar in DEST are kept too.
set -euo pipefail
src=$1; dest=$2
mkdir -p "$dest/data/logs" "$dest/database/players" "$dest/database/objs"
(cd "$src" && find . -type f) | while read -r f; do
  case "$f" in
    ./database/players/*|./database/objs/*) continue ;;
    ./server.ini|./database/time_now_world_null.bd) [ -e "$dest/$f" ] && continue ;;
  esac
  mkdir -p "$dest/$(dirname "$f")"
  iconv -f UTF-8 -t KOI8-R "$src/$f" > "$dest/$f.tmp"
  mv "$dest/$f.tmp" "$dest/$f"
done
