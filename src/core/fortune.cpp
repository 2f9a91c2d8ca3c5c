#include "core/fortune.h"

#include <charconv>
#include <stdexcept>

namespace zumeko {

const std::array<std::string_view, kFortuneCards> kFortuneTexts = {
    "草花A，她/他的身高较低噢，中等偏下！",
    "草花2，她/他的相貌不怎么样噢，只能勉强接受！",
    "草花3，她/他的心地有点黑噢，注意一点！",
    "草花4，她/他的事业很一般噢，中等偏下！",
    "草花5，她/他的前途太一般了，中等偏下！",
    "草花6，她/他的富裕般般，普通白领！",
    "草花7，她/他的运气中等偏下，踏实点吧！",
    "草花8，她/他的嗜烟一般噢，抽着玩而已！",
    "草花9，她/他的嗜酒一般噢，喝着玩而已！",
    "草花10，她/他对对方的爱不怎么的，偏下！",
    "草花J，她/他的母亲不太看好对方，感觉偏下！",
    "草花Q，她/他的父亲不太看好对方，感觉偏下！",
    "草花K，结局：你们不会结婚，成为很普通的朋友！",
    "方片A，她/他的身高不错噢，中等！",
    "方片2，她/他的相貌不错，中等水平！",
    "方片3，她/他的心地一般般，中等！",
    "方片4，她/他的事业平平庸庸，中等！",
    "方片5，她/他的前途未卜，中等！",
    "方片6，她/他的富裕程度中等偏下，普通老百姓！",
    "方片7，她/他的运气一般般罗，中等！",
    "方片8，她/他的嗜烟可以噢，小烟民一个！",
    "方片9，她/他的嗜酒可以噢，小酒鬼一个！",
    "方片10，她/他对对方的爱一般般，可以啦！",
    "方片J，她/他的母亲较看好对方，偏上！",
    "方片Q，她/他的父亲较看好对方，偏上！",
    "方片K，结局：你们不会结婚，但成为很好的朋友！",
    "红桃A，她/他的身高好高高，绝对高！",
    "红桃2，她/他的相貌好好噢，不是帅哥就是靓妹！",
    "红桃3，她/他的心地善良噢，绝对好人一个！",
    "红桃4，她/他的事业如日东升，好！",
    "红桃5，她/他的前途一片光明，栋梁之才！",
    "红桃6，她/他的衰运当头，穷死啦！",
    "红桃7，她/他的福星高照，运气好好！",
    "红桃8，她/他的嗜烟如命，不抽烟会死人的！",
    "红桃9，她/他的嗜酒如命，不喝酒会死人的！",
    "红桃10，她/他对对方的爱好深，爱死啦！",
    "红桃J，她/他的母亲好喜欢对方，满意！",
    "红桃Q，她/他的父亲好喜欢对方，满意！",
    "红桃K，结局：哈哈，你们结婚罗，恭喜恭喜！",
    "黑桃A，她/他好矮，二级残废！",
    "黑桃2，她/他的相貌好差，丑八怪！",
    "黑桃3，她/他的良心大大的黑，坏儿童！",
    "黑桃4，她/他的事业将一事无成，悲惨！",
    "黑桃5，她/他的前途黑暗，没得混了！",
    "黑桃6，她/他的财运当头，发达啦！",
    "黑桃7，她/他的运气惨惨不忍睹，哭吧！",
    "黑桃8，她/他的嗜烟没有，一根不抽！",
    "黑桃9，她/他的嗜酒没有，滴酒不沾！",
    "黑桃10，她/他对对方的爱一点没有！",
    "黑桃J，她/他的母亲好讨厌对方，没戏！",
    "黑桃Q，她/他的父亲好讨厌对方，没戏！",
    "黑桃K，结局：结婚？不可能！仇家道是可能！",
};

std::vector<std::string> FortuneOrderLines() {
    std::vector<std::string> lines;
    lines.reserve(kFortuneOrder.size());
    for (int cardIndex : kFortuneOrder) {
        lines.push_back(std::to_string(cardIndex));
    }
    return lines;
}

int ParseFortuneOrderLine(std::string_view text) {
    int value = -1;
    const char *first = text.data();
    const char *last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (text.empty() || error != std::errc() || end != last || value < 0 ||
        value >= kFortuneCards) {
        throw std::runtime_error("抽牌顺序表的一行“" + std::string(text) +
                                 "”不是 0 到 51 的牌号。");
    }
    return value;
}

std::vector<std::string> FortuneLines(int cardIndex) {
    if (cardIndex < 0 || cardIndex >= kFortuneCards) {
        throw std::out_of_range("没有第 " + std::to_string(cardIndex) + " 号牌的运势文字。");
    }
    std::string text(kFortuneTexts[cardIndex]);
    const bool king = cardIndex % kFortuneRounds == kFortuneRounds - 1;
    if (king) {
        return {std::string(), std::move(text)};
    }
    return {std::move(text)};
}

int DrawFortuneSuit(const TimeOfDayClock &clock) {
    Random rng(clock());
    return rng.Below(kFortuneSuits);
}

int FortuneSlotOf(int suit, int round) {
    if (suit < 0 || suit >= kFortuneSuits || round < 0 || round >= kFortuneRounds) {
        throw std::out_of_range("抽牌第 " + std::to_string(round) + " 轮没有花色 " +
                                std::to_string(suit) + " 的位置。");
    }
    return suit + kFortuneSuits * round;
}

std::optional<int> FortuneIntervalMs(int itemIndex) {
    static constexpr std::array<int, 3> kIntervals = {800, 500, 200};
    if (itemIndex < 0 || itemIndex >= static_cast<int>(kIntervals.size())) {
        return std::nullopt;
    }
    return kIntervals[itemIndex];
}

}  // namespace zumeko
