/*
 * Looks up the child named "Image" at Start and tweens the alpha of the Image components gathered
 * from it; until that child is found, a fade request does nothing.
 */
#include "panels/CornerButton.h"

#include "platform/overlay/Image.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void CornerButton::Start() {
    image = object().FindChild("Image");
    if (!image) Log::Error("Not found Image in Corner buttons");
}

void CornerButton::FadeImages(float alpha) {
    Object* root = image.Get();
    if (!root) return;
    for (Image* img : root->GetComponentsInChildren<Image>(true)) scene().tweens().Fade(img, &img->color, alpha, 1);
}

}  // namespace cp
