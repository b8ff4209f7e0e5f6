#pragma once

#include <memory>
#include <string>

#include "engine/draw2d/Sprite.h"
#include "engine/storage/JsonRecord.h"
#include "platform/analytics/AnalyticsFile.h"
#include "services/analytics/AnalyticParam.h"

namespace Golf::Services {

class Analytics;
struct AnalyticsModuleData;

// A backend: it translates the game's events for one analytics service.
class AnalyticsModule {
public:
    enum class Type { Vanta, Firebase, Facebook, AppsFlyer };

    // The entry is shared with the facade's list, so switching a backend off shows there too.
    explicit AnalyticsModule(std::shared_ptr<AnalyticsModuleData> data);
    virtual ~AnalyticsModule() = default;

    Type type() const;
    bool isEnable() const;
    void SetEnable(bool enable);
    // No service shows a picture for its backend.
    void SetIcon(const Engine::Sprite&) {}

    virtual void Init(Analytics& analytics);
    virtual bool IsIntegrated() const { return true; }
    virtual void SendEvent(const std::string& eventName, const AnalyticParams& analyticParams) = 0;

protected:
    // From pairs of a name and a variant; null when there are none.
    template <class Parameters>
    static Engine::Json ToParameterObject(const Parameters& parameters) {
        Engine::Json object;
        for (const auto& [name, value] : parameters) {
            object.Set(name, std::visit([](const auto& held) { return Engine::Json(held); }, value));
        }
        return object;
    }

    Platform::AnalyticsFile service;

private:
    std::shared_ptr<AnalyticsModuleData> data;
};

struct AnalyticsModuleData {
    AnalyticsModule::Type type = AnalyticsModule::Type::Vanta;
    bool isEnable = true;

    JSON_FIELDS(type, isEnable)
};

inline AnalyticsModule::Type AnalyticsModule::type() const {
    return data->type;
}

inline bool AnalyticsModule::isEnable() const {
    return data->isEnable;
}

inline void AnalyticsModule::SetEnable(bool enable) {
    data->isEnable = enable;
}

}  // namespace Golf::Services
