/*
 * Lays out a chat line by line and decides when it moves on. SetData stores the line and turns it
 * into a player bubble, a heroine bubble or an answer list; the phone's NextStroy is then reached
 * from Run, once a voice has ended or a pause has passed, or from a tapped answer. SetRecordData
 * adds the bubble alone, with no voice, pause or answers. Init has to run first, because Clear and
 * BtnList put back the content sizes and positions it measured.
 */
#include "suvex/ui/chat/SuvexUiPhoneChat.h"

#include "hux/Hux_StringCode.h"
#include "platform/content/Bundle.h"
#include "platform/core/Log.h"
#include "platform/core/LogDetail.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataRoleCopy.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/chat/SuvexUiPhone.h"
#include "suvex/ui/chat/SuvexUiPhoneChatItem.h"
#include "suvex/ui/chat/SuvexUiPhoneSelectBtn.h"
#include "suvex/ui/story/SuvexUiStroyDialogueAudio.h"

namespace {

// The field set in the scene wins; the name is looked up only when it is null. Without a resolver
// the result is null, and ChatItem and BtnList then add nothing.
plat::TemplatePtr Or(const plat::TemplatePtr& field, std::string_view name) {
    if (field) return field;
    const plat::AssetResolver* assets = SuvexUiLinks::Assets();
    return assets ? assets->FindTemplate(name) : nullptr;
}

// One name serves for both the bundle and the clip inside it. An empty name, a missing loader or a
// missing bundle gives null, which callers treat as having no voice.
plat::AudioClipPtr Clip(const std::string& name) {
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    plat::BundlePtr bundle = load && !name.empty() ? load->GetResources(name) : nullptr;
    return bundle ? bundle->GetAudioClip(name) : nullptr;
}

void Restore(plat::ScrollRect* list, plat::Vec3 pos, float w, float h) {
    if (plat::RectTransform* content = list ? list->Content() : nullptr) {
        content->SetLocalPosition(pos);
        content->SetSize(w, h);
    }
}

}  // namespace

plat::TemplatePtr SuvexUiPhoneChat::MyChatTemplate() {
    SuvexResources* r = SuvexUiLinks::Resources();
    return Or(r ? r->phoneMyChat : nullptr, MY_CHAT);
}

plat::TemplatePtr SuvexUiPhoneChat::GirlChatTemplate() {
    SuvexResources* r = SuvexUiLinks::Resources();
    return Or(r ? r->phoneGirlChat : nullptr, GIRL_CHAT);
}

plat::TemplatePtr SuvexUiPhoneChat::SelectBtnTemplate() {
    SuvexResources* r = SuvexUiLinks::Resources();
    return Or(r ? r->phoneSelectBtn : nullptr, SELECT_BTN);
}

// A script that ends in ERROR is only logged, so the caller still moves the chat on.
void SuvexUiPhoneChat::RunResult(const ConfigDefSuvex::SuvexStoryChooseAnswer& answer) {
    if (answer.result.empty() || !Kelvaro::stringCode) return;
    if (Kelvaro::stringCode->Analysis(answer.result).type == Hux_StringCodeDef::ERROR)
        plat::Log("chat answer script refused : " + answer.result);
}

void SuvexUiPhoneChat::Init() {
    HideBtnList();
    // Measured before any bubble or button is added, while the contents still have their scene
    // size; these values are the reset state for Restore.
    if (plat::RectTransform* content = chatList ? chatList->Content() : nullptr) {
        chatListContentWidth = content->width();
        chatListContentHeight = content->height();
        chatListPos = content->localPosition();
    }
    if (plat::RectTransform* content = btnList ? btnList->Content() : nullptr) {
        btnListContentWidth = content->width();
        btnListContentHeight = content->height();
        btnListPos = content->localPosition();
    }
    // Not looped: a looping clip would keep IsPlaying true, and Run would not see the voice end.
    myAudio.Init(object(), false);
}

void SuvexUiPhoneChat::Run(float time) {
    // Stored first, so a pause started further down in this call counts from the current frame.
    now_ = time;
    // Silence means the end of a line only while isPlayAudio is set, and Audio is what sets it. A
    // bubble replayed by its button when no line voice is pending therefore does not advance the
    // chat.
    if (!myAudio.IsPlaying() && isPlayAudio) AudioOver();
    if (isWaiting && time - waitTime >= nextTime) {
        // Lowered before NextStroy: the next line may start its own pause, which a later reset
        // would cancel. A pause begun at 10.0 with nextTime 1.4 ends at the first frame at or
        // after 11.4.
        isWaiting = false;
        waitTime = 0;
        if (stroyData && phone) phone->NextStroy(stroyData->nextid);
    }
}

void SuvexUiPhoneChat::DestroyButtons() {
    for (auto& b : selectBtnList)
        if (b) b->object()->Destroy();
    selectBtnList.clear();
}

void SuvexUiPhoneChat::Clear() {
    // Has to fall along with the audio stop below; left true, it would make the next Run take the
    // silence for a finished voice.
    isPlayAudio = false;
    isWaiting = false;
    chatItemY = chatListHeight = 0;
    nextID = 0;
    waitTime = 0;
    stroyData.reset();
    dialogueData.reset();
    for (auto& item : chatItemList)
        if (item) item->object()->Destroy();
    chatItemList.clear();
    DestroyButtons();
    // Undoes the growth and the upward shift that ChatItem applied, so the next chat starts at the
    // top again.
    Restore(chatList.get(), chatListPos, chatListContentWidth, chatListContentHeight);
    Restore(btnList.get(), btnListPos, btnListContentWidth, btnListContentHeight);
    HideBtnList();
    myAudio.Clear();
}

void SuvexUiPhoneChat::HideBtnList() { btnList->object()->SetActive(false); }

void SuvexUiPhoneChat::SetData(const Line& line) {
    stroyData = line;
    if (SuvexData* data = SuvexUiLinks::Data(); data && data->roleCopy) data->roleCopy->StartData();
    // Text takes precedence: answers are offered only when the line has no text or its textpos is
    // below 1.
    if (line.textpos >= 1 && !line.text.empty()) {
        if (line.textpos == 2) {
            MyChat();
            StartWaitNext();
        } else if (line.textpos == 1) {
            GirlChat();
            // Either starts the voice, whose end moves the chat on, or falls back to the random
            // pause.
            Audio();
        }
    } else if (!line.textselect.empty()) {
        BtnList();
    }
}

void SuvexUiPhoneChat::SetRecordData(const Line& line) {
    // Needed even for a replay, because ChatItem reads the text and voice from stroyData and not
    // from a parameter.
    stroyData = line;
    if (line.textpos < 1 || line.text.empty()) return;
    if (line.textpos == 2) MyChat();
    if (line.textpos == 1) GirlChat();
}

void SuvexUiPhoneChat::MyChat() {
    if (plat::TemplatePtr tpl = MyTemplate()) ChatItem(tpl, MY_CHAT_X);
}

void SuvexUiPhoneChat::GirlChat() {
    if (plat::TemplatePtr tpl = GirlTemplate()) ChatItem(tpl, GIRL_CHAT_X);
}

void SuvexUiPhoneChat::ChatItem(const plat::TemplatePtr& tpl, float x) {
    plat::RectTransform* content = chatList ? chatList->Content() : nullptr;
    if (!tpl || !content || !stroyData) return;
    plat::Object* obj = tpl->Instantiate(content->object(), {x, chatItemY, 0}, SuvexUiLinks::Assets());
    auto* item = obj ? obj->GetComponent<SuvexUiPhoneChatItem>() : nullptr;
    // A clone without the bubble component is removed again before the list's running position
    // changes, so it leaves no gap.
    if (!item) {
        if (obj) obj->Destroy();
        return;
    }
    item->chat = plat::RefOf(this);
    // Init comes before SetLine: it records the height of a single row, which SetLine multiplies.
    item->Init();
    chatItemList.push_back(plat::RefOf(item));
    const int rows =
        SuvexUiPhoneChatItem::Rows(SuvexUiPhoneChatItem::Utf16Length(stroyData->text), item->GetTextLineMax());
    item->SetLine(rows);
    item->SetData(stroyData->text, stroyData->voice, SuvexUiStroyDialogueAudio::Delay(stroyData->voicedelay));
    plat::RectTransform::Of(obj)->SetLocalPosition({x, chatItemY, 0});
    // Read only after SetLine has stretched the bubble, otherwise the next one would overlap a
    // text of several rows.
    const float h = item->GetHeight();
    // Positions run downwards while the height adds up. With bubbles 80 high, the first sits at 0,
    // then chatItemY is -130 and chatListHeight 130, so the second sits at -130.
    chatItemY -= h + CHAT_SPACE_Y;
    chatListHeight += h + CHAT_SPACE_Y;
    // Once the bubbles outgrow the content, it is enlarged and raised by the same amount to follow
    // the newest one. At 800 high with a chatListHeight of 910, it grows and rises by 110; a next
    // bubble reaching 1040 adds just 130, since the height is already 910.
    if (chatListHeight > content->height()) {
        const float grow = chatListHeight - content->height();
        content->SetSize(chatListContentWidth, chatListHeight);
        plat::Vec3 pos = content->localPosition();
        pos.y += grow;
        content->SetLocalPosition(pos);
    }
}

void SuvexUiPhoneChat::Audio() {
    if (stroyData && !stroyData->voice.empty()) {
        plat::LogDetail("Audio : " + stroyData->voice);
        if (plat::AudioClipPtr clip = Clip(stroyData->voice)) {
            isPlayAudio = true;
            myAudio.Stop();
            myAudio.SetClip(clip, SuvexUiStroyDialogueAudio::Delay(stroyData->voicedelay));
            myAudio.Play();
            return;
        }
    }
    // Reached without a voice or when its clip can't be found, so a missing file does not stall
    // the chat.
    StartWaitNext();
}

void SuvexUiPhoneChat::AudioOver() {
    // Lowered before NextStroy, because the next line may start a voice and raise it again.
    isPlayAudio = false;
    myAudio.Stop();
    if (stroyData && phone) phone->NextStroy(stroyData->nextid);
}

void SuvexUiPhoneChat::StartWaitNext() {
    plat::Random& source = random ? *random : plat::Random::Default();
    nextTime = source.Range(NEXT_TIME_MIN, NEXT_TIME_MAX);
    // Uses the time of the latest Run, as callers have no clock of their own to pass.
    waitTime = now_;
    isWaiting = true;
}

void SuvexUiPhoneChat::BtnList() {
    // Buttons of an earlier question are still there, since a tapped answer merely hides the list;
    // they go before new ones are cloned.
    DestroyButtons();
    Restore(btnList.get(), btnListPos, btnListContentWidth, btnListContentHeight);
    plat::TemplatePtr tpl = AnswerTemplate();
    plat::RectTransform* content = btnList ? btnList->Content() : nullptr;
    if (!tpl || !content || !stroyData) return;
    float y = 0, sum = 0;
    for (const auto& answer : stroyData->textselect) {
        // An answer without a condition is shown. One with a condition needs the interpreter, an
        // IF or IF_EXPRESSION result and a true outcome; anything else, an error included, leaves
        // it out.
        bool shown = answer.func.empty();
        if (!shown && Kelvaro::stringCode) {
            const auto result = Kelvaro::stringCode->Analysis(answer.func);
            shown = (result.type == Hux_StringCodeDef::IF_EXPRESSION || result.type == Hux_StringCodeDef::IF) &&
                    result.isTrue;
        }
        if (!shown) continue;
        plat::Object* obj =
            tpl->Instantiate(content->object(), {0, y, content->localPosition().z}, SuvexUiLinks::Assets());
        auto* b = obj ? obj->GetComponent<SuvexUiPhoneSelectBtn>() : nullptr;
        if (!b) {
            if (obj) obj->Destroy();
            continue;
        }
        obj->SetName(obj->name() + "_" + std::to_string(answer.id));
        b->chat = plat::RefOf(this);
        b->Init();
        // The line's next id goes along as the fallback for an answer that has no line of its own.
        b->SetData(answer, stroyData->nextid);
        selectBtnList.push_back(plat::RefOf(b));
        const float h = b->GetHeight();
        sum += h;
        y -= h;
    }
    // The content grows only past its measured height. Three buttons of 60 sit at 0, -60 and -120
    // and need 180, so a content of 200 stays as it is.
    if (sum > btnListContentHeight) content->SetSize(btnListContentWidth, sum);
    btnList->object()->SetActive(true);
}

// Replays a bubble's voice on the shared channel and leaves isPlayAudio alone. If a line's voice
// is still running, the replay takes its place and the chat moves on when the replay ends.
void SuvexUiPhoneChat::PlayChatAudio(const std::string& name, uint64_t delay) {
    if (name.empty()) return;
    plat::AudioClipPtr clip = Clip(name);
    if (!clip) return;
    myAudio.Stop();
    myAudio.SetClip(clip, delay);
    myAudio.Play();
}

// Cuts the voice short by taking the same path as its natural end.
void SuvexUiPhoneChat::AudioSpeed() { AudioOver(); }
