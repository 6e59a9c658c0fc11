/*
 * Builds three dialogs, for notification permission, privacy settings and consent to sending data,
 * that outlive the scene they are made in. None is opened by a call here: each hangs its content
 * on a condition read from the push or publisher service, and its buttons write the player's
 * answer or the close flag back to that service. The consent and privacy dialogs share their two
 * answer buttons and the list of what is sent, so a change to either shows in both.
 */
#include "scenes/screens/PermissionScreens.h"

#include "scenes/screens/Dialog.h"
#include "sdk/Services.h"

namespace Cascade {
namespace {

constexpr const char* WhatIsSent =
    "游玩时间、关卡进度、投球用时、升级、皮肤与金币收支、广告事件、通知许可、屏幕尺寸和随机生成的玩家编号";

// Ties the condition to the dialog's content, not to the sheet, so the sheet itself stays in place
// across scene loads while the content comes and goes. The condition is kept and asked again
// later, so whatever it captures has to live as long as the dialog.
Dialog AddLastingDialog(std::string name, const DialogText& text, std::function<bool()> isWanted) {
    SceneObject& sheet = Kit::Sheet(std::move(name), Kit::Tier::Dialogs);
    sheet.SurviveSceneLoads();
    const Dialog dialog = AddDialog(sheet, text);
    Kit::ShowWhile(dialog.content, std::move(isWanted));
    return dialog;
}

struct ConsentButtons {
    Kit::TextButtonParts decline, accept;
};

ConsentButtons AddConsentButtons(UiImage& card, Sdk::Publisher& publisher) {
    const ConsentButtons buttons{
        Kit::TextButton(card, "consent.decline", "不同意", Palette::Blue, Dialog::LeftButton),
        Kit::TextButton(card, "consent.accept", "同意", Palette::Green, Dialog::RightButton)};
    // Both handlers hold the publisher by reference, so it has to outlive the buttons. The callers
    // pass the one that Sdk::Get() owns, not a local copy.
    buttons.decline.button.onClick.Add(publisher,
                                       [&publisher] { publisher.SetConsent(Sdk::Consent::Declined); });
    buttons.accept.button.onClick.Add(publisher, [&publisher] { publisher.SetConsent(Sdk::Consent::Given); });
    return buttons;
}

// The first match wins. An empty host is tested before consent, so a player who agreed but has no
// server reads that records stay on the device, not that they are being sent. With a host,
// permission to upload comes next, then a declined answer; whatever is left keeps the initial "not
// sent yet" text.
std::string PrivacyStatement(const Sdk::Publisher& publisher) {
    const char* status = "尚未发送";
    if (publisher.Host().empty())
        status = "未连接服务器，记录只保存在本机";
    else if (publisher.MayUpload())
        status = "正在发送给发行商";
    else if (publisher.GetConsent() == Sdk::Consent::Declined)
        status = "已停止发送，记录只保存在本机";
    return Format("游戏会记录{0}。你可以随时决定是否把它们发送给发行商。\n\n<color=#1C6FD1>{1}</color>",
                  WhatIsSent, status);
}

/// Ticks the button while it stands for the player's answer.
void TickWhileChosen(const Kit::TextButtonParts& button, const Sdk::Publisher& publisher,
                     Sdk::Consent answer) {
    UiImage& tick = Kit::Icon(button.face, "check", At(Anchor::TopRight, {-22, -12}, {92, 92}));
    tick.color = Palette::Gold;
    Kit::PopIn(tick);
    // The tick follows the stored answer instead of the click, so it is also right when the screen
    // opens with an answer given earlier.
    Kit::ShowWhile(tick.object, [&publisher, answer] { return publisher.GetConsent() == answer; });
}

}  // namespace

void AddPushPrompt() {
    Sdk::Push& push = Sdk::Get().push;
    const Dialog dialog = AddLastingDialog("PushPrompt",
                                           {.title = "开启通知",
                                            .tone = Palette::Purple,
                                            .icon = "bell",
                                            .message = "允许游戏向你发送通知吗？\n我们只问这一次。"},
                                           [&push] { return push.IsPrompting(); });
    Kit::TextButton(dialog.card, "push.deny", "不允许", Palette::Blue, Dialog::LeftButton)
        .button.onClick.Add(push, [&push] { push.Answer(false); });
    Kit::TextButton(dialog.card, "push.allow", "允许", Palette::Green, Dialog::RightButton)
        .button.onClick.Add(push, [&push] { push.Answer(true); });
}

void AddPrivacyScreen() {
    Sdk::Publisher& publisher = Sdk::Get().publisher;
    const Dialog dialog = AddLastingDialog(
        "Privacy", {.title = "隐私设置", .tone = Palette::Blue, .icon = "shield", .messageHeight = 440},
        [&publisher] { return publisher.isSettingsViewOpen; });
    // The text depends on consent and host, which can change while the dialog is open, so it is
    // rebuilt then. While the view is closed the formatting is skipped.
    Kit::KeepFresh(dialog.message, [&message = dialog.message, &publisher] {
        if (publisher.isSettingsViewOpen)
            message.text = PrivacyStatement(publisher);
    });

    const ConsentButtons buttons = AddConsentButtons(dialog.card, publisher);
    TickWhileChosen(buttons.decline, publisher, Sdk::Consent::Declined);
    TickWhileChosen(buttons.accept, publisher, Sdk::Consent::Given);
    // Clearing the flag is enough to close the dialog, as its content is shown for as long as this
    // same flag is set.
    Kit::CloseButton(dialog.card, "privacy.close").onClick.Add(publisher, [&publisher] {
        publisher.isSettingsViewOpen = false;
    });
}

void AddConsentDialog() {
    Sdk::Publisher& publisher = Sdk::Get().publisher;
    const std::string question =
        Format("为了改进游戏，我们想把{0}发送给发行商。\n\n不同意也能畅玩，以后可以更改。", WhatIsSent);
    const Dialog dialog = AddLastingDialog("Consent",
                                           {.title = "你的隐私",
                                            .tone = Palette::Blue,
                                            .icon = "shield",
                                            .message = question,
                                            .messageHeight = 400},
                                           [&publisher] { return publisher.IsAskingConsent(); });
    AddConsentButtons(dialog.card, publisher);
}

}  // namespace Cascade
