// LabelScreen: the record-label screen and its overview widget, one component over the label
// table. What an instance does follows from the fields it was given: with views it is the
// screen (offers list, offer detail, signed contract, negotiation, rejection notice), with a
// row template the offers list, with five contract texts the widget.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/LabelData.h"
#include "platform/Text.h"
#include "platform/ui/Widgets.h"

class LabelScreen : public ui::Component {
public:
    // Shared by every instance for the run: the selected label and the list's two views.
    struct Statics {
        Text NameLabel;
        std::vector<ui::NodeRef> sceneStatic;  // references: they outlive the scene's nodes
    };
    enum View { kList = 0, kDetail = 1, kContract = 2, kTalk = 3, kRejected = 4 };

    // Builds one offers row under the container; its children 0 to 5 are the six texts
    // (name, LP, EP and singles quotas, years, advance), and the row node holds the button.
    std::function<ui::Node&(ui::Node& container, std::size_t index)> offerRow;
    ui::Node* contentContainer = nullptr;
    ui::Node* emptyList = nullptr;  // shown while the list has no row
    std::vector<ui::Node*> scene;
    std::vector<ui::Text*> ContractText;        // offer detail: 6
    std::vector<ui::Text*> ContractActiveText;  // contract: 7; the widget: exactly 5
    std::vector<ui::Text*> ContractTalkText;    // negotiation 0 to 5, rejection 6
    std::vector<ui::Slider*> StatContract;      // LPs, EPs, singles, days since the offer's day
    std::vector<ui::Slider*> ContractTalk;      // prepayment, streams share, concerts share, promotion, discount
    ui::Button* ButtonSuggestion = nullptr;
    ui::Button* ButtonTerminate = nullptr;
    ui::Text* terminateCaption = nullptr;  // counts the presses before the contract ends
    std::array<std::string, 25> LocalizeTexts{};

    // Handlers.
    void OpenOfferRow(const ui::Text& nameText);
    void OnOffContract();
    void SignatureLabel();
    void NextTalk();
    void SaveNewData();
    void OffSuggestion();
    void OffSuggestionFail();
    // Ending a contract takes two presses: the first asks again, the second ends it.
    void TerminateContract();
    void ClearLabels();
    // The header's back: one step back through the views, or closes the screen from the list
    // or the contract. False when there was nothing to close.
    bool Back();

    void UpdateScene();
    void CheckSigned();
    void InitializedLabel();
    void PopulateLabelsList();
    void ClearContentContainer();
    void UpdateContract();
    void UpdateContractActive(const LabelData& contract);
    void UpdateContractTalk(const LabelData& offer);
    void UpdateTxt(int i);

    static LabelScreen& Build(ui::Node& panel);
    // The overview widget: the signed label and its term, and the three quotas.
    static LabelScreen& BuildWidget(ui::Node& parent);

    // The localised texts, looked up when the screen is built.
    void LoadTexts();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Statics& S() const;
    void Show(View v);
    void Hide(View v);
    bool Active(View v) const;
    std::string QuotaText(std::int32_t done, std::int32_t amount) const;
    void WriteTalkText(int i, float value);
    ui::Node* panel_ = nullptr;
};
