/*
 * Loads a picture from a URL into an image, with the newest request winning. A marker component
 * stands for the current request, and the download's callback is tied to its life, so removing the
 * marker silences the callback.
 */
#include "ui/battle/players/ImageDownloadExtension.h"

#include "engine/core/Log.h"
#include "platform/net/Callbacks.h"
#include "platform/net/Http.h"

namespace Golf::UI::ImageDownloadExtension {
namespace {

// Sits beside the image for as long as its latest download is wanted.
class WantedDownload final : public Component {};

}  // namespace

void DownloadImage(Image* image, const std::string& url, std::function<void(const Sprite&)> onLoad,
                   std::function<void(const std::string&)> onError, Sprite fallback) {
    // Holds a handle rather than the pointer, since the image may be gone when a download fails.
    const auto fail = [target = Handle<Image>(image), onError, fallback](const std::string& error) {
        if (target && fallback) target->sprite = fallback;
        if (onError) onError(error);
    };
    // Comes before the URL check, so that an older download cannot later cover the fallback set
    // for an empty URL.
    if (image) CancelDownload(*image);
    if (!image || url.empty()) return fail("Bad Url");

    const auto onDone = [target = Handle<Image>(image), url, onLoad, fail](const Platform::Result<std::string>& bytes) {
        if (!target) return;
        // A failed download and undecodable bytes both give an empty sprite, so one test catches
        // both.
        const Sprite picture = bytes ? Sprite::Decode(*bytes) : Sprite();
        if (!picture) {
            const std::string error = bytes ? "Not a picture" : bytes.failure().message;
            Log::Error("{}, URL:{}", error, url);
            return fail(error);
        }
        target->sprite = picture;
        if (onLoad) onLoad(picture);
    };
    const WantedDownload& wanted = image->gameObject().AddComponent<WantedDownload>();
    Platform::Http::Download(url, MAX_PICTURE_BYTES, Platform::WhileAlive(&wanted, onDone));
}

void CancelDownload(Image& image) {
    // Removed at once, so that the old callback is dead before a new marker is added.
    if (auto* wanted = image.GetComponent<WantedDownload>()) DestroyImmediate(*wanted);
}

}  // namespace Golf::UI::ImageDownloadExtension
