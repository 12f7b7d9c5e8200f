// MarketplaceTexts: the marketplace's stock texts in English and the keys of their translations.
#pragma once
#include <array>

namespace marketplace_texts {

// Holds the marketplace's English sentences as compile-time tables, with no code of its own. Rows
// of kApp carry their own number and translation key, while the other tables are plain strings
// whose position is their identity, so reordering them changes what a number means. The numbers
// are chosen in the marketplace rules: Deliver names a kApp row, and MakeReview draws one number
// each for basis, quality and speed. In kAnswers the keys count through the rows six at a time, so
// row 4, column 2 belongs to "Answer27".
struct Keyed { int index; const char* key; const char* english; bool nullFallback; };
// The rows skip index 19, so position and index agree only up to 18: the row numbered 20 sits at
// position 19. A lookup by number therefore has to compare the index member instead of
// subscripting the array. Rows 4 to 7 are the answers Deliver returns, and two of them spell out
// its shares, 10% in row 4 and 40% in row 7, so changing those factors means changing these
// sentences too. Row 6 stops before the percentage, which Deliver returns as percent. Keys stay
// distinct even where the English repeats, as in rows 25 and 27.
inline constexpr std::array<Keyed, 32> kApp{{
    {0, "RecommendedPrice", "RECOMMENDED PRICE", false},
    {1, "BuyFrom", "Buy from", false},
    {2, "SuccessfulOrderAnswer", "Great, it sounds like a good deal. I need a beat with the genre", false},
    {3, "SuccessfulOrderAnswer2", "and quality from", false},
    {4, "BadAnswer", "I am completely unsatisfied with this beat. The genre is different and the quality is lacking. Therefore, I am forced to pay only 10%, as the beat is not completed at all!", false},
    {5, "SuccessAnswer", "Thank you very much, excellent work. I hope for further cooperation", false},
    {6, "BadAnswer2", "Sorry, but I believe this is unfinished work. I am not satisfied with the quality, so that's why I'm willing to pay only", false},
    {7, "BadAnswer3", "Thank you, however, this is unsatisfactory. Therefore, I am willing to pay only 40%. Please be more careful before accepting such orders. I wanted a", false},
    {8, "AnswerSale1", "Hello, I propose you purchase this beat for", false},
    {9, "AnswerSale2", "Hi, would you like to buy this beat for", false},
    {10, "AnswerSale3", "Hello, I'm offering this beat for", false},
    {11, "AnswerSale4", "Hey, I'm selling this beat for", false},
    {12, "AnswerSale5", "Hi, I'm selling this beat for", false},
    {13, "AnswerSale6", "Hello, interested in buying this beat for", false},
    {14, "AnswerSale7", "Are you interested", false},
    {15, "AnswerSale8", "Hi, I'm offering to buy a beat for the price of", false},
    {16, "AnswerSale9", "Hi, I'm offering to buy a beat for", false},
    {17, "AnswerSale10", "Hello, I'm offering beat for", false},
    {18, "AnswerSale11", "Hi, my offer is", false},
    {20, "AnswerSale12", "Hello, I'm offering to buy beat for", false},
    {21, "AnswerSale13", "Let me know if you're interested", false},
    {22, "AnswerOrder1", "Hello. I'm interested in purchasing a custom beat from you. My budget is", true},
    {23, "AnswerOrder2", "Hi! I am interested in purchasing a custom beat for", true},
    {24, "AnswerOrder3", "Good day. Can I order a custom beat for", true},
    {25, "AnswerOrder4", "Hi! Can you make a custom beat for", true},
    {26, "AnswerOrder5", "Hello. I would like to order a custom beat. The budget is", true},
    {27, "AnswerOrder6", "Hi! Can you make a custom beat for", true},
    {28, "AnswerOrder7", "Can you help", true},
    {29, "AnswerOrder8", "Does that work", true},
    {30, "NewOrder1", "Great, I need a beat with the genre of", true},
    {31, "NewOrder2", "and quality from", true},
    {32, "NewMessage", "New Message", true},
}};
// The basis number of MakeReview fits this table by position: its draws lie between 1 and 25, and
// no band draws 0. The sentences run roughly from best to worst, and neighbouring bands can
// overlap: a score of 5 or more draws 1 to 6, one from 4.2 draws 6 to 10, and one below 3 draws 19
// to 25. A score of 4.1 draws 12 to 16, the average verdicts. Moving a sentence therefore ties it
// to other scores. A review of 2 stars or fewer carries only this number.
inline constexpr std::array<const char*, 26> kBasis{{"", "Flawless task execution, completely satisfied with the result.", "Excellent service, everything was done at the highest level.", "Magnificent! The work was done perfectly, I am fully satisfied.", "Thank you for the excellent work, couldn't be happier with the result.", "Excellent beatmaker, recommend to anyone looking for quality work.", "Good job, satisfied but there are some minor flaws.", "Thank you for the good work, overall positive impression.", "The job was done well, some aspects could be improved.", "Good service, but there are some minor quality issues.", "Did a decent job, overall satisfied although there's room for improvement.", "The job was done quite acceptably, although it didn't impress.", "Average result, nothing special, but there are flaws.", "Ordinary work, expected a little more, but overall satisfied.", "Normal beatmaker, but doesn't stand out among others.", "Not bad, but didn't impress either, quite average service.", "Average service, didn't impress but also didn't disappoint.", "Beatmaker left something to be desired, but also didn't cause extreme dissatisfaction.", "Not particularly impressed, but also not disappointed, overall so-so.", "Mediocre service, not entirely satisfied with the result.", "Weak, expected much more than what was received.", "Extremely dissatisfied with the result, beatmaker at ground zero.", "Nightmare! Terrible service, can't say anything good about it.", "Complete failure, do not recommend this beatmaker.", "Horrible quality of work, money spent was simply wasted.", "Absolute horror, can't say anything good about this experience."}};
// The quality number follows the ratio of the beat's rating to the quality asked, not the score. A
// ratio of 1 or more draws 1 to 6, 0.8 draws 15 to 21, and 0.2 or less draws 21 to 25. Praise here
// can thus meet a cool basis sentence: a strong enough beat in the wrong genre may score 3.4,
// which draws a basis from 15 to 21. A sentence added at the end is not drawn until the bounds in
// MakeReview grow, and the array size must grow with it.
inline constexpr std::array<const char*, 26> kQuality{{"", "The beat is simply perfect, I'm absolutely thrilled with the quality!", "Excellent work with the beat, it seems to be exactly what I was looking for.", "The beatmaker has shown himself at the highest level, the quality is excellent.", "I'm ecstatic about this sound, it's just magic, exactly what I needed!", "A magnificent beat, flawless quality, thank you for your hard work!", "Good beat, it sounds very pleasant and professional.", "The quality is quite good, I'm satisfied with the result.", "Decent quality, handled well.", "Good sound, it fits my project, although there are some flaws.", "Good starting material, but there are some quality issues.", "The beat is done acceptably, nothing special.", "Normal beat quality, although I expected a little more.", "The sound is acceptable, but doesn't stand out particularly.", "Average quality, nothing outstanding.", "Nothing special, just an ordinary beat that sounds like most.", "The beat didn't impress, but also didn't cause any particular disappointment.", "The beat didn't impress too much, but it's not bad either.", "As for the quality, it's so-so, nothing special, but not terrible either.", "Mediocre quality, not worth high expectations.", "Didn't impress, but also didn't disappoint, just an ordinary sound.", "Horrible quality, a complete failure.", "Disaster! The beat sounds awful, not recommended.", "A complete nightmare, the quality is not worth mentioning.", "Horrible sound, I'm disappointed with the quality.", "Absolute horror, I don't even know what to say about this beat."}};
// The speed number depends on the days until the order was accepted: up to 3 days draws 1 to 5, 4
// to 13 days draws 5 to 11, and later answers draw 10 to 16. Unlike kBasis and kQuality, this
// table starts with a sentence at position 0 and has 25 entries. Numbers from 1 to 16 stay in
// bounds whether used directly or less one, so a shifted lookup would show only as a different
// sentence, never as a failed access.
inline constexpr std::array<const char*, 25> kSpeed{{"The job was done lightning-fast!", "Very impressive speed.", "The job was done at an incredible speed.", "Done faster than I expected.", "The task was completed in record time!", "Regarding the deadlines, everything was without unnecessary delays.", "Everything was done on time.", "Very quickly done, I'm satisfied.", "Not bad with the deadlines.", "The job was done fast enough.", "The job was almost done on time.", "Completed within the expected timeframe, without any significant deviations.", "There are some slight delays in the deadlines.", "The job was not done very quickly.", "Overall, the job was completed on time.", "He were a bit late; I expected to receive the beat earlier.", "A little slow, but overall okay.", "They missed the deadlines by just a beat.", "The job was done a bit later than I expected.", "They couldn't meet the deadlines.", "It's very bad that the job was done with huge delays.", "Terrible responsiveness, I'm disappointed with the speed of work.", "Incredibly bad with deadlines, it was a real ordeal.", "The deadlines were not met, I'm very dissatisfied.", "Extremely dissatisfied with the speed of execution."}};
// In the order of the keys "Answer1" to "Answer42": yes, no, after a no, accepted, rejected, after a yes, no to an order.
inline constexpr std::array<std::array<const char*, 6>, 7> kAnswers{{
    {{"Hello. Okay, no problem", "Hi, yes of course", "Hi. Sure, not a problem", "Good day, okay", "Hello! Thank you for your message, of course", "Hi, okay"}},
    {{"Hello. I'm sorry, but I'm not ready to sell it at the moment", "Hi. Unfortunately, I'm not prepared to sell it right now", "Hi. I regret to inform you that it's not available for sale right now", "Hey. Unfortunately, it's not available for sale right now", "Hello. I'm currently not selling it, sorry", "Hi. Unfortunately, I'm not selling it at the moment"}},
    {{"Okay :(", "Alright", "Oh well", "Fine, whatever", "Well, that's a shame :(", "Alright, got it"}},
    {{"Great, it sounds like a good deal. I agree", "Awesome, that sounds like a fair offer. I'm in agreement", "Superb, that sounds like a good arrangement. I'm on board", "Wonderful, it looks like a favorable deal. I'm in full agreement", "Great, it sounds like a fair deal. I'm in agreement", "Marvelous, that sounds like a great opportunity"}},
    {{"I'm sorry, I'm not satisfied with that price", "Unfortunately, I find that price unsatisfactory", "I apologize, but the price doesn't meet my expectations", "Sorry, but I don't think that price is reasonable", "Unfortunately, the price doesn't work for me", "I'm sorry, but the price doesn't fit my budget"}},
    {{"Oh, great, thanks", "Wonderful, thank you", "Oh, fantastic, much appreciated", "Thanks a lot", "Splendid, thank you very much", "Okay, thanks"}},
    {{"Hello. I'm sorry, but I'm not ready to accept your order at the moment", "Hi. Unfortunately, I'm not accepting new orders at the moment", "Hi. Unfortunately, I'm not prepared to accept your order right now", "Hey. I apologize, but I'm unable to accept your order at this time", "Hi. I regret to inform you that I'm not accepting orders at the moment", "Hello. I'm sorry, but I'm not accepting orders at this time"}},
}};
}  // namespace marketplace_texts
