#!/usr/bin/env bash
# The book builds in a folder named in Vietnamese from a session without a language (the engine's
# tools take file names through the locale's character set). A rebuilt book keeps the person
# records of the book it replaces (a program run from its build folder saves them there), with the
# number the next person gets; when they cannot be taken over, the build fails and the book in
# place stays as it was.
#   rebuild_test.sh ISQL GFIX LOADER SOURCE_DIR
set -euo pipefail
isql=$1 gfix=$2 loader=$3 source=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
work="$root/Tải về"
fail() { echo "FAIL: $*" >&2; exit 1; }
export LC_ALL=C.UTF-8 FIREBIRD_LOCK=$work/lock
mkdir -p "$FIREBIRD_LOCK" "$work/bin"
book=$work/bin/KINHDICH.GDB
build() {
  env -u LANG -u LANGUAGE LC_ALL=C cmake -DISQL="$isql" -DGFIX="$gfix" -DLOADER="$loader" -DSOURCE_DIR="$source" -DWORK_DIR="$work/build" \
        -DOUTPUT="$book" -P "$source/BuildDatabase.cmake"
}
sql() { "$isql" -q -user SYSDBA "$book"; }

build >/dev/null || fail "the first build failed"
sql >/dev/null <<'SQL'
SET NAMES UTF8;
INSERT INTO NGUOI (STT_NGUOI, HO_TEN, GIO_SINH, PHUT_SINH, NGAY_SINH, THANG_SINH, NAM_SINH, GIOI_TINH, DUONG_LICH, NOTES)
  VALUES (7, 'Nguyễn Thị Ánh', 9, 30, 14, 12, 1990, 0, 1, 'Ghi chú dài');
SELECT GEN_ID(GEN_NGUOI, 7) FROM RDB$DATABASE;
COMMIT;
SQL
before=$(stat -c %i "$book")

build >/dev/null || fail "the rebuild failed"
[ "$(stat -c %i "$book")" != "$before" ] || fail "the book was not rebuilt"
answer=$(sql <<'SQL'
SET NAMES UTF8;
SET HEADING OFF;
SELECT 'PERSON ' || STT_NGUOI || ' ' || HO_TEN || ' ' || NAM_SINH || ' ' || NOTES FROM NGUOI;
SELECT 'NEXT ' || GEN_ID(GEN_NGUOI, 1) FROM RDB$DATABASE;
SELECT 'HEXAGRAMS ' || COUNT(*) FROM QUE;
SQL
)
grep -q "PERSON 7 Nguyễn Thị Ánh 1990 Ghi chú dài" <<<"$answer" || fail "the person was not taken over: $answer"
grep -q "NEXT 8" <<<"$answer" || fail "the next person's number was not taken over: $answer"
grep -q "HEXAGRAMS 64" <<<"$answer" || fail "the rebuilt book lacks its hexagrams: $answer"

# A book in place whose records cannot be read is left untouched, and the build says so.
head -c 65536 /dev/urandom >"$book"
sum=$(md5sum <"$book")
if output=$(build 2>&1); then fail "a build over an unreadable book succeeded"; fi
grep -q "is left as it is" <<<"$output" || fail "the failure does not say the book was kept: $output"
[ "$(md5sum <"$book")" = "$sum" ] || fail "the unreadable book was changed"
echo "rebuild keeps the person records"
