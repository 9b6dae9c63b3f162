// The table of pictures the run folder gets, with the size each one is shown at.
#include "pictures.h"

namespace drill {

const std::vector<PictureSpec>& AllPictures() {
  static const std::vector<PictureSpec> pictures = {
      {QStringLiteral("emblem1.png"), 81, 73, PaintSunEmblem},
      {QStringLiteral("emblem2.png"), 81, 73, PaintOwlEmblem},
      {QStringLiteral("emblem3.png"), 42, 41, PaintBadgeEmblem},
      {QStringLiteral("reward.png"), 289, 281, PaintRewardPicture},
      {QStringLiteral("drill.png"), 64, 64, PaintDrillIcon},
      {QStringLiteral("launcher.png"), 64, 64, PaintLauncherIcon},
  };
  return pictures;
}

}  // namespace drill
