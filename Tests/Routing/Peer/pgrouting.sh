#!/usr/bin/env bash
# Shortest route lengths by pgRouting, an outside router, over the car roads of an OpenStreetMap extract.
#
#   pgrouting.sh EXTRACT.osm.pbf PAIRS > lengths.csv
#
# PAIRS holds one pair a line: "id from_lon from_lat to_lon to_lat" in degrees. Each point is snapped to the
# nearest vertex of pgRouting's graph and pgr_dijkstra gives the length in metres of the shortest directed path.
# Prints "id,from_vertex,to_vertex,from_snap_m,to_snap_m,length_m", length_m empty for a pair with no path.
#
# A private PostgreSQL cluster lives in a temporary folder, its server listening only on a Unix socket there; the
# server refuses to run as root, so under root the cluster belongs to the user nobody. The server is stopped and the
# folder removed however the script ends. Every step has a deadline. A missing tool fails the script.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 EXTRACT.osm.pbf PAIRS" >&2
  exit 2
fi
extract="$(realpath "$1")"
pairs="$(realpath "$2")"
here="$(cd "$(dirname "$0")" && pwd)"

# The newest PostgreSQL that has pgRouting.
pg_version="$(ls /usr/share/postgresql/*/extension/pgrouting.control 2>/dev/null | sort -V | tail -n 1 | cut -d/ -f5)"
if [ -z "$pg_version" ]; then
  echo "pgrouting.sh: missing pgRouting (install it with scripts/install-deps.sh)" >&2
  exit 3
fi
pg_bin="/usr/lib/postgresql/$pg_version/bin"
for tool in "$pg_bin/initdb" "$pg_bin/pg_ctl" "$pg_bin/psql" osm2pgrouting osmium; do
  if ! command -v "$tool" >/dev/null; then
    echo "pgrouting.sh: missing $tool (install it with scripts/install-deps.sh)" >&2
    exit 3
  fi
done

work="$(mktemp -d)"
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody: "$work"
  as_owner=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
cd "$work"  # the server's user may not enter the caller's folder

stop() {
  if [ -f "$work/data/postmaster.pid" ]; then
    timeout 30 "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$work/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap stop EXIT

run() {  # DEADLINE_SECONDS COMMAND...
  local deadline="$1"; shift
  if ! timeout "$deadline" "$@"; then
    echo "pgrouting.sh: failed or over ${deadline} s: $*" >&2
    return 1
  fi
}

run 120 "${as_owner[@]}" "$pg_bin/initdb" -D "$work/data" -U postgres --auth=trust --no-sync -E UTF8 >/dev/null
run 60 "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$work/data" -l "$work/server.log" -w -t 50 \
  -o "-c listen_addresses='' -c unix_socket_directories='$work' -c fsync=off" start >/dev/null \
  || { cat "$work/server.log" >&2; exit 1; }

sql() {
  run 300 "$pg_bin/psql" -h "$work" -U postgres -d routing -X -q -v ON_ERROR_STOP=1 "$@"
}
run 30 "$pg_bin/psql" -h "$work" -U postgres -d postgres -X -q -c "CREATE DATABASE routing" >/dev/null
sql -c "CREATE EXTENSION postgis; CREATE EXTENSION pgrouting;" >/dev/null

# Without the relations: osm2pgrouting gives the member ways of a relation tagged as a road (a county's road network
# as one relation) that relation's class, so a footpath among its members became a car road. Sorted by id: an
# extract whose nodes are out of order (Moscow's) gave osm2pgrouting no vertex at its junctions, and osmium merge
# below reads sorted files.
run 120 osmium cat "$extract" -t node -t way -o "$work/unsorted.osm.pbf" --overwrite
run 120 osmium sort "$work/unsorted.osm.pbf" -o "$work/sorted.osm.pbf" --overwrite
# The ways closed to cars are no car roads, as the map builder reads their access tags: the most specific key that
# names a known value decides (a primary road tagged motor_vehicle=no and motorcar=yes is open to cars), a list of
# closing values closes (a list that mixes closing and opening values is rare enough to leave aside). Per key, the
# ways it opens are kept and those it closes dropped, and the rest go on to the next key; the kept parts are merged.
closed="no,agricultural,forestry,agricultural;forestry,forestry;agricultural"
opened="yes,permissive,designated,official,discouraged,private,destination,delivery,customers,permit"
rest="$work/sorted.osm.pbf"
parts=()
for key in motorcar motor_vehicle vehicle access; do
  run 120 osmium tags-filter "$rest" "w/$key=$opened" -o "$work/opened-$key.osm.pbf" --overwrite
  run 120 osmium tags-filter -i -R "$rest" "w/$key=$closed,$opened" -o "$work/rest-$key.osm.pbf" --overwrite
  parts+=("$work/opened-$key.osm.pbf")
  rest="$work/rest-$key.osm.pbf"
done
run 120 osmium merge "${parts[@]}" "$rest" -o "$work/extract.osm" --overwrite
run 600 osm2pgrouting -f "$work/extract.osm" -c "$here/mapconfig.xml" -d routing -U postgres -h "$work" \
  -p 5432 --clean >"$work/import.log" 2>&1 || { tail -n 20 "$work/import.log" >&2; exit 1; }

sql -c "CREATE TABLE pairs (id integer, from_lon float8, from_lat float8, to_lon float8, to_lat float8)"
sql -c "\\copy pairs FROM '$pairs' WITH (FORMAT text, DELIMITER ' ')"
# cost and reverse_cost are negative against a one-way; the lengths are in metres.
sql -A -t -F , <<'SQL'
CREATE TABLE snapped AS
SELECT p.id, s.id AS source, s.metres AS source_m, t.id AS target, t.metres AS target_m
FROM pairs p
CROSS JOIN LATERAL (
  SELECT v.id, ST_DistanceSphere(v.the_geom, ST_SetSRID(ST_MakePoint(p.from_lon, p.from_lat), 4326)) AS metres
  FROM ways_vertices_pgr v
  ORDER BY v.the_geom <-> ST_SetSRID(ST_MakePoint(p.from_lon, p.from_lat), 4326) LIMIT 1) s
CROSS JOIN LATERAL (
  SELECT v.id, ST_DistanceSphere(v.the_geom, ST_SetSRID(ST_MakePoint(p.to_lon, p.to_lat), 4326)) AS metres
  FROM ways_vertices_pgr v
  ORDER BY v.the_geom <-> ST_SetSRID(ST_MakePoint(p.to_lon, p.to_lat), 4326) LIMIT 1) t;

CREATE TABLE routes AS
SELECT start_vid, end_vid, agg_cost AS metres
FROM pgr_dijkstra(
  'SELECT gid AS id, source, target,
          CASE WHEN cost < 0 THEN -1 ELSE length_m END AS cost,
          CASE WHEN reverse_cost < 0 THEN -1 ELSE length_m END AS reverse_cost
   FROM ways',
  'SELECT DISTINCT source, target FROM snapped WHERE source <> target',
  directed => true)
WHERE edge = -1;

SELECT s.id, s.source, s.target, round(s.source_m::numeric, 2), round(s.target_m::numeric, 2),
       CASE WHEN s.source = s.target THEN 0 ELSE round(r.metres::numeric, 3) END
FROM snapped s LEFT JOIN routes r ON r.start_vid = s.source AND r.end_vid = s.target
ORDER BY s.id;
SQL
