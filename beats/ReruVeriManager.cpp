// ReruVeriManager: custom orders and the unread counter.
#include "beats/ReruVeriManager.h"

#include <cmath>
#include <limits>
#include <string>

#include "beats/BeatsManager.h"
#include "beats/ReruVeriDatabase.h"
#include "core/AudienceTables.h"
#include "core/Localization.h"
#include "platform/Errors.h"
#include "platform/Game.h"

namespace {

// The draws of an order by the marketplace audience: quality [qLow, qHigh), the day's draw
// [0, range) and the budget [dLow, dHigh).
struct OrderRow {
    std::int64_t upTo;
    std::int32_t qLow, qHigh, range, dLow, dHigh;
};
constexpr OrderRow kOrderRows[] = {
    {50, 15, 31, 1100, 50, 151},
    {250, 20, 36, 750, 120, 261},
    {1000, 26, 42, 500, 220, 451},
    {5000, 32, 43, 380, 450, 1355},
    {10000, 39, 51, 300, 800, 2410},
    {50000, 45, 61, 220, 1200, 3010},
    {100000, 53, 69, 190, 1750, 3410},
    {250000, 61, 76, 160, 3100, 5251},
    {500000, 67, 83, 140, 4400, 7651},
    {1000000, 70, 89, 100, 5700, 10101},
    {3000000, 75, 93, 90, 8000, 16251},
    {6000000, 79, 95, 80, 12500, 21501},
    {10000000, 83, 98, 70, 18500, 32051},
    {std::numeric_limits<std::int64_t>::max(), 88, 100, 65, 24500, 51901},
};

struct OrderKey {
    const char* key;
    const char* english;
};
constexpr OrderKey kOrderTexts[8] = {
    {"AnswerOrder1", "Hello. I'm interested in purchasing a custom beat from you. My budget is"},
    {"AnswerOrder2", "Hi! I am interested in purchasing a custom beat for"},
    {"AnswerOrder3", "Good day. Can I order a custom beat for"},
    {"AnswerOrder4", "Hi! Can you make a custom beat for"},
    {"AnswerOrder5", "Hello. I would like to order a custom beat. The budget is"},
    {"AnswerOrder6", "Hi! Can you make a custom beat for"},
    {"AnswerOrder7", "Can you help"},
    {"AnswerOrder8", "Does that work"},
};

std::int64_t CeilToLong(float v) {
    const float c = std::ceil(v);
    if (!(c == c)) return 0;
    if (c >= 9.2233720e18f) return std::numeric_limits<std::int64_t>::max();
    if (c <= -9.2233720e18f) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(c);
}

}  // namespace

Text ReruVeriManager::OrderText(Game& game, int k) {
    if (k < 22 || k > 29) throw ArgumentError("the order texts are entries 22 to 29, not " + std::to_string(k));
    const OrderKey& t = kOrderTexts[k - 22];
    return LocalizationCont::UpdateTextStatic(game, t.key, t.english);
}

Text ReruVeriManager::TextOrderBase(Game& game, std::int32_t budget) {
    const std::string amount = " $" + std::to_string(budget);
    const auto text = [&](int k) { return OrderText(game, k).ToString(); };
    switch (game.Random().Range(0, 6)) {
        case 0: return Text(text(22) + amount);
        case 1: return Text(text(23) + amount + ". " + text(28) + "?");
        case 2: return Text(text(24) + amount);
        case 3: return Text(text(25) + amount + "?");
        case 4: return Text(text(26) + amount + ". " + text(29) + "?");
        default: return Text(text(27) + amount + "?");
    }
}

void ReruVeriManager::GenerateOrder(Game& game, DateTime date) {
    auto& fans = game.Get<FansDatabase>();
    fans.LoadData();
    const std::int64_t level = fans.ReruVeri + CeilToLong(static_cast<float>(fans.FansAmount) * 0.01f);
    if (level < 26) return;

    const OrderRow* row = &kOrderRows[0];
    while (level > row->upTo) ++row;
    auto& random = game.Random();
    const std::int32_t quality = random.Range(row->qLow, row->qHigh);
    const std::int32_t draw = random.Range(0, row->range);
    game.Logger().Info("random = " + std::to_string(draw));
    const int orders = draw <= 1 ? 3 : draw <= 4 ? 2 : draw <= 14 ? 1 : 0;
    if (orders == 0) return;

    auto& db = game.Get<ReruVeriDatabase>();
    std::vector<ReruVeriData> messages = db.LoadMessages().Vec();
    for (int i = 0; i < orders; ++i) {
        const std::int32_t budget = 10 * (random.Range(row->dLow, row->dHigh) / 10);
        const Text& genre = BeatsManager::genres()[static_cast<std::size_t>(random.Range(0, 22))];
        Text opening = TextOrderBase(game, budget);
        std::int32_t asked = quality;
        if (i > 0) {
            const std::int64_t q = CeilToLong(random.Range(0.8f, 1.4f) * static_cast<float>(quality));
            asked = q > 100 ? random.Range(88, 100) : static_cast<std::int32_t>(q);
        }
        Text client("user" + std::to_string(random.Range(10, 10000)));
        ReruVeriData order(random, std::move(client), {std::move(opening), Text::Empty(), Text::Empty(), Text::Empty()},
                           budget, TextLiteral<"%order%">(), asked, genre, date, date.AddDays(28));
        messages.insert(messages.begin(), std::move(order));
    }
    db.SaveMessages(Array<ReruVeriData>(std::move(messages)));
    game.Logger().Info("CREATING MESSAGE " + std::to_string(orders));
}

std::int32_t ReruVeriManager::CountUnread(Game& game) {
    std::int32_t n = 0;
    for (const auto& m : game.Get<ReruVeriDatabase>().LoadMessages())
        if (m.ReadStatus != 1) ++n;
    return n;
}

std::int32_t ReruVeriManager::CalculateOrders() {
    const std::int32_t n = CountUnread(game());
    if (CounterOrders) CounterOrders->SetText(std::to_string(n));
    return n;
}
