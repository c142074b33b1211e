#pragma once

#include <QIcon>
#include <QImage>

namespace kestrava {

// The program's icon: a small night-sky disc with a few stars and a crescent
// Moon, drawn at the given size in pixels.
QImage ProgramIconImage(int size);
QIcon ProgramIcon();

}  // namespace kestrava
