#pragma once

#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "foundation/Namespaces.h"

namespace Golf::UI::ImageDownloadExtension {

inline constexpr std::size_t MAX_PICTURE_BYTES = 1024 * 1024;

// Shows the picture at an http or https address, or `fallback` when that fails. One of the callbacks runs, unless the
// image is destroyed or given another picture first.
void DownloadImage(Image* image, const std::string& url, std::function<void(const Sprite&)> onLoad = {},
                   std::function<void(const std::string&)> onError = {}, Sprite fallback = {});

// Keeps a download that is still on its way from replacing the image's picture.
void CancelDownload(Image& image);

}  // namespace Golf::UI::ImageDownloadExtension
