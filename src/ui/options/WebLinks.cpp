/*
 * Opens the pages whose addresses stand in the settings, which are read again on each call.
 */
#include "ui/options/WebLinks.h"

#include "engine/storage/AppSettings.h"
#include "platform/net/Links.h"

namespace Golf::UI::WebLinks {
namespace {

struct Addresses {
    std::string storeId;
    std::string storeUrl;
    std::string webSite;
    std::string privacyPolicy;

    JSON_FIELDS(storeId, storeUrl, webSite, privacyPolicy)
};

Addresses Read() {
    return Engine::AppSettings::Section<Addresses>("links");
}

bool Open(const std::string& address) {
    // False for an empty address or one that the platform could not open, which OpenStorePage
    // relies on.
    return !address.empty() && Platform::Links::Open(address);
}

}  // namespace

void OpenStorePage() {
    const Addresses addresses = Read();
    // Without a store id, or when the store link fails, the web address is tried.
    if (addresses.storeId.empty() || !Open("market://details?id=" + addresses.storeId)) Open(addresses.storeUrl);
}

void OpenWebSite() {
    Open(Read().webSite);
}

void OpenPrivacyPolicy() {
    Open(Read().privacyPolicy);
}

}  // namespace Golf::UI::WebLinks
