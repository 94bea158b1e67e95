#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/FeatureSwitches.h"
#include "data/refs/RefAchievement.h"
#include "data/refs/RefMission.h"
#include "economy/EconomyInterfaces.h"
#include "economy/FactoryMgr.h"
#include "engine/io/SettingsStore.h"
#include "meta/AchievementMgr.h"
#include "meta/MissionMgr.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {

/// Income the missions are measured in, set by the test.
class FixedIncome : public IModeIncome {
public:
    double base = 0.0;
    double IncomeBasePerSec() override { return base; }
};

struct MissionRow {
    MissionType type;
    int condition;
};

/// The whole game with missions and achievements switched on, ready and with its first mission
/// fill done. Tests may swap the mission table and start the slots afresh.
class MetaFeaturesTest : public SmallWindowsTest {
protected:
    void SetUp() override {
        mGame.SetFeatures(*ParseFeatureList("mission,achievement"));
        LaunchWithShippedTerms(mGame);
        mGame.RunUntilReady();
        ASSERT_TRUE(mGame.launch()->mIsIninted());
        Frames(2);
        ASSERT_TRUE(MissionMgr::HasInstance());
        ASSERT_TRUE(AchievementMgr::HasInstance());
    }
    void TearDown() override {
        // The registry goes with the game; the facade must not keep our income past the test.
        if (FactoryMgr::Instance().mIModeIncome == &mIncome) FactoryMgr::Instance().mIModeIncome = nullptr;
        SmallWindowsTest::TearDown();
    }

    MissionMgr& missions() { return *MissionMgr::Instance(); }
    AchievementMgr& achievements() { return *AchievementMgr::Instance(); }

    void UseIncome(double base) {
        mIncome.base = base;
        FactoryMgr::Instance().mIModeIncome = &mIncome;
    }

    /// Replaces the mission table with `rows` (ids from 1, in this order), forgets every slot and
    /// row state, and fills the slots again.
    void UseMissions(std::initializer_list<MissionRow> rows) {
        RefMission::ClearCache();
        int id = 0;
        for (const MissionRow& row : rows) {
            auto ref = std::make_shared<RefMission>();
            ref->MissionId = ++id;
            ref->IsActive = 1;
            ref->MissionType = row.type;
            ref->Condition = row.condition;
            ref->Desc = "Do {0}";
            ref->RewardType = RewardType::Coin;
            RefMission::Store(id, ref);
        }
        auto& store = engine::SettingsStore::Instance();
        for (int i = 0; i < 20; ++i) {
            const std::string n = std::to_string(i);
            for (const char* key :
                 {"Missiont_ID_", "Missiont_Data_", "Missiont_Target_", "Missiont_Reward_",
                  "Missiont_RewardType_", "Missiont_Desc_", "Missiont_Type_", "MissionState_"})
                store.DeleteKey(key + n);
        }
        missions().CompleteCount = 0;
        missions().InitMissionData();
    }

    std::vector<MissionType> SlotTypes() { return missions().mCurMissionTypes(); }
    MissionInfo& Slot(int i) { return *missions().mCurMissionList.at(i); }

    FixedIncome mIncome;
};

}  // namespace Kiln::test
