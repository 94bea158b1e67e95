#include "platform/PrivacyPolicy.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/PlatformManager.h"

namespace Brisk {

void PrivacyPolicy::LoadFields(const engine::FieldReader& fields) {
    btnUserAgreement = fields.ComponentRef<engine::Button>("btnUserAgreement");
    btnPrivacyPolicy = fields.ComponentRef<engine::Button>("btnPrivacyPolicy");
    btnAgree = fields.ComponentRef<engine::Button>("btnAgree");
    btnDisagree = fields.ComponentRef<engine::Button>("btnDisagree");
    btnClose = fields.ComponentRef<engine::Button>("btnClose");
}

void PrivacyPolicy::Awake() {
    // The buttons live in this dialog's tree and go with it, so the connections need no undoing.
    const auto wire = [this](engine::Button* button, void (PrivacyPolicy::*handler)()) {
        if (button) button->onClick.Connect([this, handler] { (this->*handler)(); });
    };
    wire(btnUserAgreement, &PrivacyPolicy::OnClickUserAgreement);
    wire(btnPrivacyPolicy, &PrivacyPolicy::OnClickPrivacyPolicy);
    wire(btnAgree, &PrivacyPolicy::OnClickAgree);
    wire(btnDisagree, &PrivacyPolicy::OnClickDisagree);
    wire(btnClose, &PrivacyPolicy::OnClickClose);
}

void PrivacyPolicy::OnClickUserAgreement() {
    PlatformManager::Instance().ShowUserAgreement();
}

void PrivacyPolicy::OnClickPrivacyPolicy() {
    PlatformManager::Instance().ShowPrivacyPolicy();
}

void PrivacyPolicy::OnClickAgree() {
    PlatformManager::Instance().agreeAgreement();
    engine::GameObject::Destroy(&gameObject());
}

// Cancelling the exit dialog leaves nothing to agree with in this run: the start-up stays parked
// and the next launch asks again.
void PrivacyPolicy::OnClickDisagree() {
    PlatformManager::Instance().adapter->exitGame();
    engine::GameObject::Destroy(&gameObject());
}

void PrivacyPolicy::OnClickClose() {
    engine::GameObject::Destroy(&gameObject());
}

}  // namespace Brisk
