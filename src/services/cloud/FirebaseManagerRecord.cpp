// The half of FirebaseManager that brings the player record and its cloud copy together.
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/progress/ProgressManager.h"
#include "foundation/utilities/Extension.h"
#include "platform/identity/LocalIdentity.h"
#include "services/cloud/FirebaseManager.h"
#include "services/social/FacebookManager.h"

namespace Golf::Services::GolfFirebase {

namespace {

using GolfFacebook::FacebookManager;

// The countdown was armed, or left unarmed, for the energy that the record held before a merge.
void RestartRecharge() {
    CurrencyEnergy& energy = CurrenciesManager::instance().Energy();
    energy.StopRechargeTimer();
    energy.CheckIsRecharge();
}

}  // namespace

void FirebaseManager::OnNewUserCreated(const std::string& userId) {
    Log::Info("[GameManager] On NewUser Created: {}", Extension::ShortUserId(userId));
    isNewUser = true;
    PlayerData& record = ProgressManager::playerData();
    record.UserId = userId;
    ProgressManager::isRestorePending() = false;
    UpdateUserName(userId);
    RegisterNewUser(userId, record.ToJson());
    OnUserSingIn(true, userId);
}

void FirebaseManager::RegisterNewUser(const std::string& userId, const std::string& playerDataJson) {
    if (!IsEnableDatabase || !IsInternetConnected()) return;
    copy.Open(SignedInIdOr(userId));
    copy.Register(Json::Parse(playerDataJson));
}

void FirebaseManager::OnUserSingIn(bool isSuccess, const std::string& userId) {
    Log::Info("[GameManager] On User SingIn isSuccess = {}", Log::Bool(isSuccess));
    const bool isConnected = IsInternetConnected();
    if (!isSuccess) {
        if (loginStatus != LoginStatus::Loading) return CompleteAuthorization();
        loginStatus = LoginStatus::NeedToSignIn;
        return;
    }

    PlayerData& record = ProgressManager::playerData();
    if (isNewUser && record.UserId == userId) {
        Log::Info("[GameManager] New User SingIn! isNewUser = True");
        if (IsEnableDatabase && isConnected) copy.Open(userId);
        ProgressManager::SaveAll(false);
        return CompleteAuthorization();
    }

    if (!record.UserId.empty() && record.UserId != userId) Log::Error("[GameManager] User ID != Local User");
    UpdateUserName(userId);
    if (IsEnableDatabase) {
        // A record without an id gets it only with the download. Saved under it before, it would pass for the
        // account's newest record and replace the real one.
        loginStatus = LoginStatus::LoadingSaveData;
        GetUserData(userId);
    } else {
        record.UserId = userId;
        ProgressManager::isRestorePending() = false;
        ProgressManager::SaveAll(false);
        CompleteAuthorization();
    }
}

void FirebaseManager::GetUserData(const std::string& userId) {
    if (!IsEnableDatabase) return;
    const std::string owner = SignedInIdOr(userId);
    dataBase.GetUserData(owner,
                         WhileSignedInAs(owner, [this](const std::string& record) { onPlayerData(true, record); }),
                         WhileSignedInAs(owner, [this](const std::string& message) { onPlayerData(false, message); }));
}

void FirebaseManager::OnPlayerData(bool isSuccess, const std::string& data) {
    if (!isSuccess) {
        loginStatus = LoginStatus::NeedToSignIn;
        return;
    }
    // The changes of the last few frames count in the merge too.
    ProgressManager::CheckIsNeedToSave();
    ProgressManager::MergeData(data);

    PlayerData& record = ProgressManager::playerData();
    if (const std::string userId = SignedInIdOr(record.UserId); record.UserId != userId) {
        // The copy was damaged, or a fragment without an id.
        record.UserId = userId;
        ProgressManager::SaveAll(false);
    }
    RestartRecharge();
    // Nothing could be read of the copy: a record rebuilt from nothing must not take its place.
    if (!ProgressManager::isRestorePending()) {
        if (IsInternetConnected()) copy.Open(record.UserId);
        OnDataChanged(record);
    }
    CompleteAuthorization();
}

void FirebaseManager::CompleteAuthorization() {
    loginStatus = LoginStatus::Complete;
    std::exchange(onCompleteAuthorization(), {})();
}

void FirebaseManager::OnLastTimeChanged(std::int64_t timestamp) {
    if (IsInternetConnected()) copy.SendSaveTime(timestamp);
}

void FirebaseManager::OnDataChanged(const PlayerData& /*record*/) {
    if (IsInternetConnected()) copy.RequestUpload();
}

void FirebaseManager::OnDataPartChanged(const DataPart& part) {
    if (IsInternetConnected()) copy.SendPart(part);
}

void FirebaseManager::UpdateUserName(const std::string& userId) {
    PlayerData& record = ProgressManager::playerData();
    if (FacebookManager::isExist() && FacebookManager::instance().IsLoggedIn()) {
        const FacebookManager& facebook = FacebookManager::instance();
        if (!facebook.UserName().empty()) record.UserName = facebook.UserName();
        record.FacebookId = facebook.UserID();
    } else if (record.UserName.empty() || record.UserName.starts_with(FirebaseAuthentication::GUEST_PREFIX)) {
        record.UserName = GetDefaultUserName(userId.empty() ? Platform::DeviceUniqueIdentifier() : userId);
    }
}

std::string FirebaseManager::GetDefaultUserName(const std::string& userId) {
    return FirebaseAuthentication::GetGuestName(userId);
}

std::string FirebaseManager::GetSocialUserId() {
    const std::string& userId = ProgressManager::playerData().UserId;
    return userId.empty() ? Platform::DeviceUniqueIdentifier() : userId;
}

}  // namespace Golf::Services::GolfFirebase
