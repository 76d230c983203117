// The help window's place beside a dialog.
#include "help_placement.h"

#include <algorithm>

namespace {

constexpr int kGap = 8;  // between the dialog's frame and the help window

}  // namespace

QRect HelpPlacementBeside(const QRect& current, const QRect& avoid, const QRect& available) {
    if (!current.intersects(avoid) || available.isEmpty()) return current;

    const int roomRight = available.right() - (avoid.right() + kGap);
    const int roomLeft = (avoid.left() - kGap) - available.left();
    const bool right = roomRight >= std::min(current.width(), kHelpMinimumWidth) ? true
                       : roomLeft >= std::min(current.width(), kHelpMinimumWidth)
                           ? false
                           : roomRight >= roomLeft;
    const int room = std::max(0, right ? roomRight : roomLeft);
    const int width = std::clamp(room, std::min(current.width(), kHelpMinimumWidth),
                                 std::max(current.width(), 1));
    const int height = std::min(current.height(), available.height());

    QRect placed(0, 0, std::min(width, available.width()), height);
    placed.moveLeft(right ? avoid.right() + 1 + kGap : avoid.left() - kGap - placed.width());
    placed.moveTop(avoid.top());
    // Kept on the screen: a window that must overlap stays where the overlap is smallest.
    if (placed.right() > available.right()) placed.moveRight(available.right());
    if (placed.left() < available.left()) placed.moveLeft(available.left());
    if (placed.bottom() > available.bottom()) placed.moveBottom(available.bottom());
    if (placed.top() < available.top()) placed.moveTop(available.top());
    return placed;
}
