/*
 * Passes the list each shape in vector order, so later shapes land over earlier ones.
 */
#include "platform/draw/Picture.h"

namespace cp {

void Picture::Draw(DrawList& list) const {
    for (const Shape& s : shapes) s.Draw(list);
}

void Picture::DrawSilhouette(DrawList& list, Color color) const {
    for (const Shape& s : shapes) s.DrawSilhouette(list, color);
}

}  // namespace cp
