#pragma once
// Whether a file is the book, whole, before the program opens its window on it:
// - the engine's page inventory reads whole (DatasetFileCheck), so the next write finds its pages;
// - the tables of the book, QUE and HAO, and their indexes pass the engine's own validation;
// - once attached, one statement reads every hexagram with its picture and every line, and finds
//   the seven stored procedures, one of which runs.
// None of this reads the person records, so its cost does not grow with them.
//
// A damaged file can make the engine hang or crash, also in the system tables that attaching and
// preparing the statement read and the validation leaves out, so the program runs all three in a
// process of its own (QuavelBookCheck, data/tools) with a deadline (see TIchingDM::CheckBookAhead)
// before it attaches the file itself; only a file that was not checked so has the statement run on
// the program's own connection. The names below are plain text, for that process has no Qt.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

class DatasetConnection;

namespace BookCheck {

// The name of the program that checks a book (QuavelBookCheck <file>, with the password in the
// environment variable below): exit status 0 when the file is the book, whole.
inline constexpr const char* ProgramName = "QuavelBookCheck";
inline constexpr const char* PasswordVariable = "QUAVEL_BOOK_PASSWORD";
// The user the program attaches the book as.
inline constexpr const char* User = "SYSDBA";
// A book whose check has not ended by then is taken for damaged: the engine may have hung on it.
// The program then ends the check; the check ends itself at twice that, should the program be gone.
inline constexpr int Milliseconds = 5000;

// Every hexagram row with its picture and every line row is read (a missing page shows here, not
// when a reading window needs it), the seven procedures must be there, and one of them must run.
// One statement, so one round through the engine.
inline constexpr const char* ContentsStatement =
    "select (select count(*) from que), (select count(hinh_que) from que where octet_length(hinh_que) > 0),"
    " (select count(*) from hao),"
    " (select count(*) from rdb$procedures where rdb$procedure_name in ('QUE_TIENTHIEN', 'QUE_HAUTHIEN',"
    " 'DAIVAN_TIENTHIEN', 'DAIVAN_HAUTHIEN', 'TINH_LUU_NIEN_6', 'TINH_LUU_NIEN_9', 'TINH_NGUYET_VAN')),"
    " (select count(*) from daivan_tienthien(1, 1))"
    " from rdb$database";
// What each column must be: 64 hexagrams, each with its picture, 384 lines, 7 procedures, 6 rows.
inline constexpr std::array<std::int64_t, 5> ContentsExpected = {64, 64, 384, 7, 6};

// Whether the row the statement gave is the book's.
inline bool HoldsTheBook(const std::vector<std::int64_t>& row)
{
    return std::equal(row.begin(), row.end(), ContentsExpected.begin(), ContentsExpected.end());
}

// Throws when the connected file does not hold what the book holds (the statement above).
void checkContents(const DatasetConnection& connection);

} // namespace BookCheck
