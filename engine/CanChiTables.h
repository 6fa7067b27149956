#pragma once

// Names of the sexagenary cycle: the ten heavenly stems, the twelve earthly branches, the thirty
// Nạp âm elements and the day trigrams of the month calendar. Index 0 of each array is number 1
// (stem Giáp, branch Tý, Nạp âm entry 1), except DayTrigramNames, which is indexed by TDayTrigramIndex.

#include <array>
#include <string_view>

inline constexpr std::array<std::u16string_view, 10> StemNames{
    u"Giáp", u"Ất", u"Bính", u"Đinh", u"Mậu", u"Kỷ", u"Canh", u"Tân", u"Nhâm", u"Quý",
};

inline constexpr std::array<std::u16string_view, 12> BranchNames{
    u"Tý", u"Sửu", u"Dần", u"Mão", u"Thìn", u"Tỵ", u"Ngọ", u"Mùi", u"Thân", u"Dậu", u"Tuất", u"Hợi",
};

// Entry k (from 1) covers the two pairs of the cycle that begin at position 2k - 1: entry 1 Giáp Tý
// and Ất Sửu, ..., entry 30 Nhâm Tuất and Quý Hợi. The texts are shown as they stand, blanks included.
inline constexpr std::array<std::u16string_view, 30> NapAmNames{
    u"Hải Trung Kim - Vàng trong biển",    // 1: stems 1-2, branches 1-2
    u"Lô Trung Hỏa - Lửa trong lò ",        // 2: stems 3-4, branches 3-4
    u"Đại Lâm Mộc - Cây rừng già",          // 3: stems 5-6, branches 5-6
    u"Lộ Bàng Thổ - Đất đường đi",          // 4: stems 7-8, branches 7-8
    u"Kiếm Phong Kim - Vàng mũi kiếm",      // 5: stems 9-10, branches 9-10
    u"Sơn Đầu Hỏa - Lửa trên núi",          // 6: stems 1-2, branches 11-12
    u"Giản Hạ Thuỷ - Nước dưới khe",        // 7: stems 3-4, branches 1-2
    u"Thành Đầu Thổ - Đất tường thành",     // 8: stems 5-6, branches 3-4
    u"Bạch Lạp Kim - Vàng cây đèn",         // 9: stems 7-8, branches 5-6
    u"Dương Liễu Mộc - Cây dương liễu ",    // 10: stems 9-10, branches 7-8
    u"Tuyền Trung Thuỷ - Nước trong suối",  // 11: stems 1-2, branches 9-10
    u"Ốc Thượng Thổ - Đất nóc nhà",         // 12: stems 3-4, branches 11-12
    u"Tích Lịch Hỏa -  Lửa sấm sét",        // 13: stems 5-6, branches 1-2
    u"Tùng Bách Mộc - Cây tùng bách",       // 14: stems 7-8, branches 3-4
    u"Trường Lưu Thuỷ - Nước sông dài",     // 15: stems 9-10, branches 5-6
    u"Sa Trung Kim - Vàng trong cát",       // 16: stems 1-2, branches 7-8
    u"Sơn Hạ Hỏa - Lửa dưới núi",           // 17: stems 3-4, branches 9-10
    u"Bình Địa Mộc - Cây đồng bằng",        // 18: stems 5-6, branches 11-12
    u"Bích Thượng Thổ - Đất vách tường",    // 19: stems 7-8, branches 1-2
    u"Kim Bạch Kim - Kim vàng trắng",       // 20: stems 9-10, branches 3-4
    u"Phú Đăng Hỏa - Lửa ngọn đèn",         // 21: stems 1-2, branches 5-6
    u"Thiên Hà Thuỷ - Nước trên trời ",     // 22: stems 3-4, branches 7-8
    u"Đại Dịch Thổ - Đất nhà lớn",          // 23: stems 5-6, branches 9-10
    u"Thoa Xuyến Kim - Vàng trang sức",     // 24: stems 7-8, branches 11-12
    u"Tang Đố Mộc - Cây dâu tằm",           // 25: stems 9-10, branches 1-2
    u"Đại Khê Thuỷ - Nước khe lớn",         // 26: stems 1-2, branches 3-4
    u"Sa Trung Thổ - Đất ở bãi",            // 27: stems 3-4, branches 5-6
    u"Thiên Thượng Hỏa - Lửa trên trời",    // 28: stems 5-6, branches 7-8
    u"Bạch Lựu Mộc - Cây lựu trắng",        // 29: stems 7-8, branches 9-10
    u"Đại Hải Thuỷ - Nước biển lớn",        // 30: stems 9-10, branches 11-12
};

// Element word of each Nạp âm entry.
inline constexpr std::array<std::u16string_view, 30> NapAmElements{
    u"KIM", u"HỎA", u"MỘC", u"THỔ", u"KIM", u"HỎA", u"THỦY", u"THỔ", u"KIM", u"MỘC",
    u"THỦY", u"THỔ", u"HỎA", u"MỘC", u"THỦY", u"KIM", u"HỎA", u"MỘC", u"THỔ", u"KIM",
    u"HỎA", u"THỦY", u"THỔ", u"KIM", u"MỘC", u"THỦY", u"THỔ", u"HỎA", u"MỘC", u"THỦY",
};

inline constexpr std::array<std::u16string_view, 8> DayTrigramNames{
    u"Khôn", u"Càn", u"Đoài", u"Ly", u"Chấn", u"Tốn", u"Khảm", u"Cấn",
};
