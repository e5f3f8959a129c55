/*
 * Checks with small numbers that points calculate and copy each coordinate by itself and that a
 * rectangle keeps its corners as given.
 */
#include "gui/TKroRect.h"

#include <gtest/gtest.h>

namespace {

TEST(PointAndRect, PointsAddSubtractAndCopyComponentwise)
{
    EXPECT_EQ(TKroPoint(), TKroPoint(0, 0));
    TKroPoint point(3, -4);
    const TKroPoint other(10, 20);
    EXPECT_EQ(point + other, TKroPoint(13, 16));
    // 20 - (-4) gives 24, so a negative coordinate counts with its sign.
    EXPECT_EQ(other - point, TKroPoint(7, 24));
    point += other;
    EXPECT_EQ(point, TKroPoint(13, 16));
    point -= TKroPoint(13, 16);
    EXPECT_EQ(point, TKroPoint());
    TKroPoint copy;
    copy = other;
    EXPECT_EQ(copy.x, 10);
    EXPECT_EQ(copy.y, 20);
}

TEST(PointAndRect, RectanglesKeepBothCorners)
{
    const TKroRect none;
    EXPECT_EQ(none.First(), TKroPoint());
    EXPECT_EQ(none.Second(), TKroPoint());
    const TKroRect rect(1, 2, 799, 479);
    EXPECT_EQ(rect.First(), TKroPoint(1, 2));
    EXPECT_EQ(rect.Second(), TKroPoint(799, 479));
    TKroRect copy;
    copy = rect;
    EXPECT_EQ(copy, rect);
    // Only the last coordinate differs, so the comparison must include it.
    EXPECT_NE(copy, TKroRect(1, 2, 799, 478));
}

} // namespace
