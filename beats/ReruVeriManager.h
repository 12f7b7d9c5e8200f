// ReruVeriManager: the beat-marketplace app — one model for its nine views (beats tab,
// profile tab, header with the tab bar, beat page, price editor, inbox, conversation, beat
// picker, reviews page), which the shell lays out in one panel and hands over here. Also what
// the day uses of it: the daily custom orders, their opening messages and the unread counter.
//
// Sections: day - texts - scene references - state - actions - lifecycle.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "beats/BeatReviewData.h"
#include "beats/ReruVeriData.h"
#include "core/BeatData.h"
#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/ui/Widgets.h"

class Game;

// The app's localised texts, shared by the whole run: the 33 app texts, the review sentences
// and the conversation answers.
struct MarketplaceTextTables {
    std::array<Text, 33> LocalizeTexts;
    std::array<Text, 26> TextsQuality, TextsBasis;
    std::array<Text, 25> TextsSpeed;
    // Yes, no, after a no, counter accepted, counter rejected, after a yes, no to an order.
    std::array<std::array<Text, 6>, 7> Answers;
    bool loaded = false;
};

class ReruVeriManager : public ui::Component {
public:
    // ------------------------------------------------------------ day
    static void GenerateOrder(Game& game, DateTime date);
    static Text TextOrderBase(Game& game, std::int32_t budget);
    static Text OrderText(Game& game, int k);
    static std::int32_t CountUnread(Game& game);
    // Writes the unread count into CounterOrders and the badge (when set) and returns it.
    std::int32_t CalculateOrders();
    static constexpr const char* kOrderMarker = "%order%";

    // ------------------------------------------------------------ texts
    // The review sentences and answers in the loaded language (English without a table); the
    // localisation loader runs it after every load.
    static void LoadLocalizeReviews(Game& game);
    // The 33 app texts in the loaded language.
    static void FillLocalizeTexts(Game& game);
    static MarketplaceTextTables& Texts(Game& game);
    // Answer table i (0 yes ... 6 no to an order), one draw.
    static Text DrawAnswer(Game& game, int table);
    // The player's counter-price message (kind 0 inquiry, 1 order; one draw), "" for others.
    static Text TextsPropose(Game& game, std::int32_t price, int kind);

    // ------------------------------------------------------------ scene references
    enum View { kBeatsTab, kProfileTab, kHeader, kBeatPage, kPriceEditor, kInbox, kConversation, kPicker, kReviews, kViews };
    std::array<ui::Node*, kViews> GameObj{};

    struct BeatRow {
        ui::Node* node = nullptr;
        ui::Text* name = nullptr;
        ui::Text* line = nullptr;
        ui::Image* cover = nullptr;
        ui::Button* button = nullptr;
    };
    struct InboxRow {
        ui::Node* node = nullptr;
        ui::Text* name = nullptr;
        ui::Text* line = nullptr;
        ui::Image* avatar = nullptr;
        ui::Button* button = nullptr;
    };
    struct ReviewRow {
        ui::Text* name = nullptr;
        ui::Text* text = nullptr;
        std::array<ui::Image*, 5> stars{};
        ui::Image* avatar = nullptr;
    };
    enum BubbleKind { kMessage, kPaymentNotice, kDeliveredCard };
    struct Bubble {
        ui::Text* text = nullptr;
        ui::Image* back = nullptr;
    };
    // Row and bubble templates: each builds one under the container, named `name`.
    std::function<BeatRow(ui::Node&, const std::string&)> beatRow, pickerRow;
    std::function<InboxRow(ui::Node&, const std::string&)> inboxRow;
    std::function<ReviewRow(ui::Node&, const std::string&)> reviewRow;
    // A bubble is built with its text, so that it can take the height the text needs.
    std::function<Bubble(ui::Node&, const std::string&, BubbleKind, bool player, const std::string& text)> bubble;

    // Beats tab and profile.
    ui::Node* beatsContainer = nullptr;
    ui::Node* beatsEmpty = nullptr;
    ui::Image* AvatarObject = nullptr;
    ui::Text* ArtistNameTxt = nullptr;
    ui::InputField* InputDesc = nullptr;
    std::array<ui::Text*, 4> TextStats{};  // plays, beats on sale, rating, followers
    std::array<ui::Slider*, 5> ReviewsSlider{};
    // Header: the unread badge and its text, the tab indicator, its overlay, the tab titles.
    ui::Node* CountOrders = nullptr;
    ui::Text* CounterOrders = nullptr;
    std::array<ui::Node*, 3> Object{};  // the indicator, its place under profile, under beats
    ui::Image* Background = nullptr;
    std::array<ui::Text*, 2> TextAnimation{};  // beats, profile
    // Beat page and price editor.
    std::array<ui::Text*, 15> TextDetail{};
    ui::Image* CoverDetail = nullptr;
    ui::Text* TextDeleteButton = nullptr;
    std::array<ui::InputField*, 4> PricesInput{};
    std::array<ui::Text*, 8> Placeholder{};
    // Inbox and conversation.
    ui::Node* inboxContainer = nullptr;
    ui::Node* inboxEmpty = nullptr;
    ui::Text* UsernameText = nullptr;
    std::array<ui::Node*, 7> ButtonsDM{};  // yes, no, propose, price input, send, choose a beat, deliver
    std::array<ui::Node*, 2> DM5obj{};     // no beat chosen; the chosen beat
    ui::Text* TxtBeatSelect = nullptr;
    ui::InputField* AgreePriceInput = nullptr;
    std::array<ui::Node*, 2> ContainersObj{};  // open view, closed view
    ui::Node* ContentContainer = nullptr;      // bubbles of the open view
    ui::Node* ContentContainer2 = nullptr;     // bubbles of the closed view
    // Picker and reviews.
    ui::Node* pickerContainer = nullptr;
    ui::Node* pickerEmpty = nullptr;
    ui::Node* reviewsContainer = nullptr;
    ui::Node* reviewsEmpty = nullptr;
    ui::Image* Background2 = nullptr;
    // Leaves the app (back to the phone).
    std::function<void()> close;

    // ------------------------------------------------------------ state
    std::array<std::int32_t, 4> prices{};
    std::int32_t agreePrice = 0;
    Text NameBeat = Text::Empty();
    std::int32_t statusHomeInfo = 0;
    Text Username = Text::Empty();
    Text SelectedBeat = Text::Empty();
    // The indicator's speed in canvas units a second: across a tab in about a quarter second.
    float moveSpeed = 1680;
    bool isMoving = false;
    std::int32_t SaverDel = 0;
    static constexpr float kAnswerDelay = 0.7f, kPaymentDelay = 1.2f;

    // ------------------------------------------------------------ actions
    void NewAvatar();
    void NextDetailScene(const Text& name);
    void BackDetail();
    void NextEditScene();
    void BackEditScene();
    void Edited();
    // Built as the game has it, bound to nothing: the studio's sale is the way to sell.
    void EditedPrices();
    void DeleteBeat();
    void MoveObjectSmoothly();   // to the profile tab
    void MoveObjectSmoothly2();  // to the beats tab
    void OnMessages();
    void OffMessages();
    void OnHistory(const Text& name);
    void OffHistory();
    void SaleBeatYes();
    void SaleBeatNo();
    void BeatAgreementOn();
    void SaleBeatAgree();
    void OnOffBeatsList(int i);
    void BeatSelection(const Text& name);
    void SaleBeatYesOrder();
    void NextReviews();
    void OffReviews();
    // Empties reviews, beats and inbox; not offered on a single press.
    void DelAllReviews();

    void PopulateBeatList();
    void PopulateMessages();
    void UpdateMessageBar();
    void OnPriceChanged(const std::string& text, int tier);
    void OnAgreePriceChanged(const std::string& text);
    // Pending delayed bubbles (the test clock reads them).
    std::size_t PendingBubbles() const { return pending_.size(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowView(View v, bool shown);
    void FillBeatPage();
    void FillStatistics();
    void PopulateMessageDM();
    void PopulatePicker();
    void ClearBubbles();
    void AddBubble(ui::Node* container, const Text& text, BubbleKind kind, bool player);
    void Later(float seconds, ui::Node* container, Text text, BubbleKind kind);
    void OnOffButtonsDM(int i);
    void ShowOpen(bool open);
    void PayIn(std::int64_t amount);
    void RemoveBeat(const Text& name);
    void MoveToTop(std::vector<ReruVeriData>& messages);
    void FlashAgreeInput();
    void StartMove(int place, int titleA, int titleB);
    ui::Sequence Move(ui::Vec3 start, ui::Vec3 target, ui::Text* a, ui::Text* b);
    ui::Sequence FadeOverlay();
    void SnapIndicator();
    void SaveBio();

    void BindBeat(const BeatRow& row, const BeatData& b);
    void BindMessage(const InboxRow& row, const ReruVeriData& m);
    // The long lists build only the rows in view when their container has a virtual list.
    void SetUpVirtualLists();

    long rowNames_ = 0;
    std::vector<BeatData> shownBeats_;
    std::vector<ReruVeriData> shownMessages_;
    std::unordered_map<const ui::Node*, BeatRow> beatRows_;
    std::unordered_map<const ui::Node*, InboxRow> inboxRows_;
    std::vector<long> pending_;
    std::string agreeText_;
};
