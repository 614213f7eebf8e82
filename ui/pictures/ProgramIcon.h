// The program's icon for its windows and the desktop.
//
//   PrepareProgramIcon(std::async(std::launch::async, IconImages, 2.0));
//   window->setWindowIcon(ProgramIcon());
#pragma once

#include <QIcon>
#include <QImage>

#include <future>
#include <vector>

// The icon's pictures, each size as a separate image: the build's own 16,
// 32, 48 and 64 pixels and, on a screen with more pixels per point, each size
// drawn once more with as many device pixels, so that the icon stays sharp
// where Qt draws it.
std::vector<QImage> IconImages(qreal ratio);

// Hands in pictures that the start-up is making for the screen's pixel
// ratio; the first ProgramIcon() takes them.
void PrepareProgramIcon(std::future<std::vector<QImage>> images);

// Built from pixmaps: adding files would first look for an icon engine
// plugin by file suffix.
QIcon ProgramIcon();
