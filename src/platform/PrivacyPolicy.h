#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace Brisk {

/// The buttons of the first-start privacy dialog ("FirstStartTip"). Agreeing stores the consent
/// and lets the waiting start-up go on; refusing asks the platform's exit dialog.
class PrivacyPolicy : public engine::Component {
public:
    engine::Button* btnUserAgreement = nullptr;
    engine::Button* btnPrivacyPolicy = nullptr;
    engine::Button* btnAgree = nullptr;
    engine::Button* btnDisagree = nullptr;
    engine::Button* btnClose = nullptr;

    void OnClickUserAgreement();
    void OnClickPrivacyPolicy();
    void OnClickAgree();
    void OnClickDisagree();
    void OnClickClose();

    void Awake() override;
    void LoadFields(const engine::FieldReader& fields) override;
};

}  // namespace Brisk
