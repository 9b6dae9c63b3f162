// The system's own pictures, painted with vector shapes so they need no image files in the sources.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace drill {

// One picture the build writes into the run folder: its file name, pixel size and painter.
struct PictureSpec {
  QString fileName;
  int width;
  int height;
  std::function<void(QImage&)> paint;
};

// Emblems shown on the drill windows and the launcher.
void PaintSunEmblem(QImage& image);
void PaintOwlEmblem(QImage& image);
void PaintBadgeEmblem(QImage& image);

// The praise picture shown after the last right answer.
void PaintRewardPicture(QImage& image);

// Window icons: the drills' and the launcher's.
void PaintDrillIcon(QImage& image);
void PaintLauncherIcon(QImage& image);

// Every picture the run folder needs.
const std::vector<PictureSpec>& AllPictures();

}  // namespace drill
