#pragma once

// Trigrams and the 64 hexagrams. A trigram is named by its TTrigramCode (post-heaven number); codes
// 0, 5 and above 9 name no trigram. Lines are counted from the bottom; 1 is yang, 0 yin.

#include "GlobalUnit.h"

#include <array>
#include <string_view>

struct TTrigramLines
{
    bool Valid; // false for the numbers that name no trigram
    std::array<std::uint8_t, 3> Lines; // bottom, middle, top
};

// Indexed by trigram code 0 to 9.
inline constexpr std::array<TTrigramLines, 10> TrigramLineTable{{
    {false, {0, 0, 0}},
    {true, {0, 1, 0}}, // 1 Khảm
    {true, {0, 0, 0}}, // 2 Khôn
    {true, {1, 0, 0}}, // 3 Chấn
    {true, {0, 1, 1}}, // 4 Tốn
    {false, {0, 0, 0}},
    {true, {1, 1, 1}}, // 6 Càn
    {true, {1, 1, 0}}, // 7 Đoài
    {true, {0, 0, 1}}, // 8 Cấn
    {true, {1, 0, 1}}, // 9 Ly
}};

constexpr bool IsTrigramCode(unsigned Code)
{
    return Code < TrigramLineTable.size() && TrigramLineTable[Code].Valid;
}

struct THexagramRow
{
    TTrigramCode Upper;
    TTrigramCode Lower;
    std::u16string_view Name; // upper case, as shown under a cast hexagram
};

// The hexagrams in King Wen order: entry 0 is hexagram 1.
inline constexpr std::array<THexagramRow, 64> HexagramTable{{
    {6, 6, u"THUẦN CÀN"}, // 1
    {2, 2, u"THUẦN KHÔN"}, // 2
    {1, 3, u"THỦY LÔI TRUÂN"}, // 3
    {8, 1, u"SƠN THỦY MÔNG"}, // 4
    {1, 6, u"THỦY THIÊN NHU"}, // 5
    {6, 1, u"THIÊN THỦY TỤNG"}, // 6
    {2, 1, u"ĐỊA THỦY SƯ"}, // 7
    {1, 2, u"THỦY ĐỊA TỶ"}, // 8
    {4, 6, u"PHONG THIÊN TIỂU SÚC"}, // 9
    {6, 7, u"THIÊN TRẠCH LÝ"}, // 10
    {2, 6, u"ĐỊA THIÊN THÁI"}, // 11
    {6, 2, u"THIÊN ĐỊA BĨ"}, // 12
    {6, 9, u"THIÊN HỎA ĐỒNG NHÂN"}, // 13
    {9, 6, u"HỎA THIÊN ĐẠI HỮU"}, // 14
    {2, 8, u"ĐỊA SƠN KHIÊM"}, // 15
    {3, 2, u"LÔI ĐỊA DỰ"}, // 16
    {7, 3, u"TRẠCH LÔI TÙY"}, // 17
    {8, 4, u"SƠN PHONG CỔ"}, // 18
    {2, 7, u"ĐỊA TRẠCH LÂM"}, // 19
    {4, 2, u"PHONG ĐỊA QUAN"}, // 20
    {9, 3, u"HỎA LÔI PHỆ HẠP"}, // 21
    {8, 9, u"SƠN HỎA BÍ"}, // 22
    {8, 2, u"SƠN ĐỊA BÁC"}, // 23
    {2, 3, u"ĐỊA LÔI PHỤC"}, // 24
    {6, 3, u"THIÊN LÔI VÔ VỌNG"}, // 25
    {8, 6, u"SƠN THIÊN ĐẠI SÚC"}, // 26
    {8, 3, u"SƠN LÔI DI"}, // 27
    {7, 4, u"TRẠCH PHONG ĐẠI QUÁ"}, // 28
    {1, 1, u"THUẦN KHẢM"}, // 29
    {9, 9, u"THUẦN LI"}, // 30
    {7, 8, u"TRẠCH SƠN HÀM"}, // 31
    {3, 4, u"LÔI PHONG HẰNG"}, // 32
    {6, 8, u"THIÊN SƠN ĐỘN"}, // 33
    {3, 6, u"LÔI THIÊN ĐẠI TRÁNG"}, // 34
    {9, 2, u"HỎA ĐỊA TẤN"}, // 35
    {2, 9, u"ĐỊA HỎA MINH DI"}, // 36
    {4, 9, u"PHONG HỎA GIA NHÂN"}, // 37
    {9, 7, u"HỎA TRẠCH KHUÊ"}, // 38
    {1, 8, u"THỦY SƠN KIỂN"}, // 39
    {3, 1, u"LÔI THỦY GIẢI"}, // 40
    {8, 7, u"SƠN TRẠCH TỔN"}, // 41
    {4, 3, u"PHONG LÔI ÍCH"}, // 42
    {7, 6, u"TRẠCH THIÊN QUẢI"}, // 43
    {6, 4, u"THIÊN PHONG CẤU"}, // 44
    {7, 2, u"TRẠCH ĐỊA TỤY"}, // 45
    {2, 4, u"ĐỊA PHONG THĂNG"}, // 46
    {7, 1, u"TRẠCH THỦY KHỐN"}, // 47
    {1, 4, u"THỦY PHONG TỈNH"}, // 48
    {7, 9, u"TRẠCH HỎA CÁCH"}, // 49
    {9, 4, u"HỎA PHONG ĐỈNH"}, // 50
    {3, 3, u"THUẦN CHẤN"}, // 51
    {8, 8, u"THUẦN CẤN"}, // 52
    {4, 8, u"PHONG SƠN TIỆM"}, // 53
    {3, 7, u"LÔI TRẠCH QUI MUỘI"}, // 54
    {3, 9, u"LÔI HỎA PHONG"}, // 55
    {9, 8, u"HỎA SƠN LỮ"}, // 56
    {4, 4, u"THUẦN TỐN"}, // 57
    {7, 7, u"THUẦN ĐOÁI"}, // 58
    {4, 1, u"PHONG THỦY HOÁN"}, // 59
    {1, 7, u"THỦY TRẠCH TIẾT"}, // 60
    {4, 7, u"PHONG TRẠCH TRUNG PHU"}, // 61
    {3, 8, u"LÔI SƠN TIỂU QUÁ"}, // 62
    {1, 9, u"THỦY HỎA KÝ TẾ"}, // 63
    {9, 1, u"HỎA THỦY VỊ TẾ"}, // 64
}};
