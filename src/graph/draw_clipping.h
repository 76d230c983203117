// Geometry that keeps far-away coordinates out of the painter: segments and polygons clipped
// to a rectangle, and the test whether an ellipse's outline can touch a rectangle.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

// Clips the segment a-b to rect in place (Liang-Barsky); false when no part of it is inside.
bool ClipSegment(const QRectF& rect, QPointF& a, QPointF& b);
// The part of a closed polygon inside rect (Sutherland-Hodgman); empty when none is.
QPolygonF ClipPolygon(const QPolygonF& polygon, const QRectF& rect);
// The axis-aligned ellipse inscribed in box, as a closed polygon whose chords stay within
// about an eighth of a pixel of the true curve.
QPolygonF EllipsePolygon(const QRectF& box);
// Whether the outline of the ellipse inscribed in box passes through rect; when it does not,
// insideAll tells whether rect lies wholly inside the ellipse.
bool EllipseOutlineMeets(const QRectF& box, const QRectF& rect, bool& insideAll);
