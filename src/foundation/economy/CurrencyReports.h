#pragma once

#include <string>

namespace Golf {

// Hears of everything earned and spent. The application wires it to the analytics.
class CurrencyReports {
public:
    virtual ~CurrencyReports() = default;

    virtual void ReportEarn(const std::string& currency, float value) = 0;
    virtual void ReportSpend(const std::string& productName, const std::string& currency, float value) = 0;
};

}  // namespace Golf
