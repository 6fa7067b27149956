# Script run by the build (cmake -P): makes OUTPUT from the SQL sources and the content files.
# Inputs: ISQL, GFIX, LOADER, SOURCE_DIR, WORK_DIR, OUTPUT.

set(building "${OUTPUT}.building")
file(REMOVE "${building}")

# The embedded engine's lock files go to a folder of this build, so the build works for any user
# and whatever another user left in the default lock folder.
set(ENV{FIREBIRD_LOCK} "${WORK_DIR}/firebird-lock")
file(MAKE_DIRECTORY "$ENV{FIREBIRD_LOCK}")
# The engine takes file names through the locale's character set: in a UTF-8 one, so that a build
# in a folder named in Vietnamese works also from a session without a language.
set(ENV{LC_ALL} C.UTF-8)

string(REPLACE "'" "''" building_sql "${building}")
string(REPLACE "'" "''" schema_sql "${SOURCE_DIR}/schema.sql")
string(REPLACE "'" "''" procedures_sql "${SOURCE_DIR}/procedures.sql")
file(WRITE "${WORK_DIR}/create-database.sql"
  "SET NAMES UTF8;\n"
  "SET SQL DIALECT 3;\n"
  "CREATE DATABASE '${building_sql}' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET UNICODE_FSS;\n"
  "INPUT '${schema_sql}';\n"
  "INPUT '${procedures_sql}';\n"
  "COMMIT;\n")

function(fail message)
  file(REMOVE "${building}")
  message(FATAL_ERROR "${message}")
endfunction()

execute_process(
  COMMAND "${ISQL}" -q -b -i "${WORK_DIR}/create-database.sql"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "Statement failed|SQLSTATE")
  fail("KINHDICH.GDB: creating the schema failed:\n${output}")
endif()

# A program run from the build folder saves its person records in the book there: a new book takes
# them over, and when it cannot, the build fails and leaves that book as it is.
set(people_from)
set(left_as_it_is)
if(EXISTS "${OUTPUT}")
  set(people_from --people-from "${OUTPUT}")
  set(left_as_it_is " (${OUTPUT}, with its person records, is left as it is; a program that has it open holds it: close the program and build again)")
endif()
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(
  COMMAND "${LOADER}" --content "${SOURCE_DIR}/content" --database "${building}" ${people_from}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  fail("KINHDICH.GDB: loading the content failed${left_as_it_is}:\n${output}")
endif()
message(STATUS "${output}")

# The engine's page cache for this file: 256 pages (2 MB) hold the book's busiest pages; the
# default 2048 are set up on every start and cost the first attach a few milliseconds more.
execute_process(
  COMMAND "${GFIX}" -buffers 256 -user SYSDBA "${building}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  fail("KINHDICH.GDB: setting the page cache failed:\n${output}")
endif()

file(RENAME "${building}" "${OUTPUT}")
