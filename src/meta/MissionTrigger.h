#pragma once

#include <memory>
#include <string>

#include "framework/keys/ScalarCfgKeys.h"

namespace Kiln {

class MissionInfo;

/// A lifetime counter that missions of one global type read their progress from.
template <class T>
class MissionTrigger {
public:
    virtual ~MissionTrigger() = default;
    virtual void IncData(T val) { (void)val; }
    virtual void SetData(T val) { (void)val; }
    virtual void ProcessMission(MissionInfo& missionInfo) { (void)missionInfo; }
};

/// A counter of coins (earned or spent).
class DoubleMT : public MissionTrigger<double> {
public:
    DoubleMT(const std::string& key, double defaultVal)
        : mKeyData(std::make_unique<Brisk::DoubleCfgKey>(key, defaultVal)) {}
    void IncData(double val) override { mKeyData->SetVal(mKeyData->Val() + val); }
    void SetData(double val) override { mKeyData->SetVal(val); }
    void ProcessMission(MissionInfo& missionInfo) override;

    std::unique_ptr<Brisk::DoubleCfgKey> mKeyData;
};

/// A counter of events or the id of the latest factory or floor.
class IntMT : public MissionTrigger<int> {
public:
    IntMT(const std::string& key, int defaultVal)
        : mKeyData(std::make_unique<Brisk::IntCfgKey>(key, defaultVal)) {}
    void IncData(int val) override { mKeyData->SetVal(mKeyData->Val() + val); }
    void SetData(int val) override { mKeyData->SetVal(val); }
    void ProcessMission(MissionInfo& missionInfo) override;

    std::unique_ptr<Brisk::IntCfgKey> mKeyData;
};

}  // namespace Kiln
