// ReruVeriData: one conversation of the marketplace inbox (an inquiry about a beat or a custom
// order); a row of "ReruVeriData{0}.dat".
#pragma once

#include <array>
#include <cstdint>

#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

// The clients' avatar colours; a new conversation takes one at random.
inline const std::array<Text, 13>& AvatarColors() {
    static const std::array<Text, 13> colors{"#FFFFFF", "#C2E3FF", "#CCB1FF", "#A3F8FF", "#A3FFDA", "#A6FFA3", "#E5FFA3",
                                             "#FFF8A3", "#FFD499", "#FFA099", "#FFA5D0", "#FFA5EA", "#FDA5FF"};
    return colors;
}

struct ReruVeriData {
    Text NameUser;               // "user" + a number; conversations are opened and removed by it
    Array<Text> MessageText;     // [0] the client's opening, [1] the reply, [2] the answer, [3] the close
    std::int32_t ReadStatus = 0; // 1 once read
    std::int32_t EndStatus = 0;  // 1 once closed
    std::int32_t Price = 0;      // inquiry: the exclusive price; custom order: the budget
    Text BeatName;               // inquiry: the beat asked for; custom order: "%order%"
    std::int32_t Quality = 0;    // custom order: the rating asked, 0..100; inquiry: 0
    Text Genre;                  // custom order: the genre asked; inquiry: ""
    Text StatusDialog;           // "", "Payment", "NotEndOrder", "OrderSaled" or "refuse"
    DateTime CreateDate;
    DateTime DeleteDate;         // the conversation leaves the inbox on this day
    std::int32_t AnswerDate = 0;   // custom order: days from CreateDate to the player's yes; -1 before
    std::int32_t DoneDate = 0;     // -1 from the constructor on; nothing changes it
    Text ColorAva;               // one of AvatarColors()

    // Zeros and nulls, as a row read from a file that lacks a member keeps them.
    ReruVeriData() = default;
    // Draws the avatar colour from `random`.
    ReruVeriData(RandomSource& random, Text nameUser, Array<Text> messageText, std::int32_t price, Text beatName,
                 std::int32_t quality, Text genre, DateTime createDate, DateTime deleteDate)
        : NameUser(std::move(nameUser)), MessageText(std::move(messageText)), Price(price), BeatName(std::move(beatName)),
          Quality(quality), Genre(std::move(genre)), StatusDialog(Text::Empty()), CreateDate(createDate),
          DeleteDate(deleteDate), AnswerDate(-1), DoneDate(-1), ColorAva(AvatarColors()[static_cast<std::size_t>(random.Range(0, 13))]) {}

    friend bool operator==(const ReruVeriData&, const ReruVeriData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<ReruVeriData>) {
    using nrbf::Field;
    using R = ReruVeriData;
    static const auto s = nrbf::MakeSchema<R>(
        "ReruVeriData", Field("NameUser", &R::NameUser), Field("MessageText", &R::MessageText),
        Field("ReadStatus", &R::ReadStatus), Field("EndStatus", &R::EndStatus), Field("Price", &R::Price),
        Field("BeatName", &R::BeatName), Field("Quality", &R::Quality), Field("Genre", &R::Genre),
        Field("StatusDialog", &R::StatusDialog), Field("CreateDate", &R::CreateDate), Field("DeleteDate", &R::DeleteDate),
        Field("AnswerDate", &R::AnswerDate), Field("DoneDate", &R::DoneDate), Field("ColorAva", &R::ColorAva));
    return s;
}
