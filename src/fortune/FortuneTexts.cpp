/*
 * Holds one sentence for each card of the fortune draw and gives it out in the player's language.
 * The table stores only the Chinese source texts, marked for the translation tools; the lookup
 * happens at each call, through the translators installed at that moment. The position in the
 * table is the card's index, so the order of the entries is part of their meaning, and moving one
 * would give its words to another card.
 */
#include "fortune/FortuneTexts.h"

#include <QCoreApplication>
#include <array>

#include "core/fortune.h"

namespace {

// By CardIndex: clubs ace to king, then diamonds, hearts and spades. Each rank
// has its subject (height, looks, heart, career, prospects, wealth, luck,
// smoking, drinking, love, mother, father, and the ending for the kings); the
// suit says how it turns out.
constexpr std::array<const char *, zumeko::kFortuneCards> kFortuneTexts = {
    QT_TRANSLATE_NOOP("FortuneTexts", "草花A，她/他的身高较低噢，中等偏下！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "草花2，她/他的相貌不怎么样噢，只能勉强接受！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "草花3，她/他的心地有点黑噢，注意一点！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "草花4，她/他的事业很一般噢，中等偏下！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "草花5，她/他的前途太一般了，中等偏下！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "草花6，她/他的富裕般般，普通白领！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "草花7，她/他的运气中等偏下，踏实点吧！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "草花8，她/他的嗜烟一般噢，抽着玩而已！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "草花9，她/他的嗜酒一般噢，喝着玩而已！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "草花10，她/他对对方的爱不怎么的，偏下！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "草花J，她/他的母亲不太看好对方，感觉偏下！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "草花Q，她/他的父亲不太看好对方，感觉偏下！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "草花K，结局：你们不会结婚，成为很普通的朋友！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "方片A，她/他的身高不错噢，中等！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "方片2，她/他的相貌不错，中等水平！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "方片3，她/他的心地一般般，中等！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "方片4，她/他的事业平平庸庸，中等！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "方片5，她/他的前途未卜，中等！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "方片6，她/他的富裕程度中等偏下，普通老百姓！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "方片7，她/他的运气一般般罗，中等！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "方片8，她/他的嗜烟可以噢，小烟民一个！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "方片9，她/他的嗜酒可以噢，小酒鬼一个！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "方片10，她/他对对方的爱一般般，可以啦！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "方片J，她/他的母亲较看好对方，偏上！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "方片Q，她/他的父亲较看好对方，偏上！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "方片K，结局：你们不会结婚，但成为很好的朋友！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "红桃A，她/他的身高好高高，绝对高！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "红桃2，她/他的相貌好好噢，不是帅哥就是靓妹！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "红桃3，她/他的心地善良噢，绝对好人一个！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "红桃4，她/他的事业如日东升，好！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "红桃5，她/他的前途一片光明，栋梁之才！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "红桃6，她/他的衰运当头，穷死啦！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "红桃7，她/他的福星高照，运气好好！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "红桃8，她/他的嗜烟如命，不抽烟会死人的！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "红桃9，她/他的嗜酒如命，不喝酒会死人的！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "红桃10，她/他对对方的爱好深，爱死啦！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "红桃J，她/他的母亲好喜欢对方，满意！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "红桃Q，她/他的父亲好喜欢对方，满意！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "红桃K，结局：哈哈，你们结婚罗，恭喜恭喜！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "黑桃A，她/他好矮，二级残废！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "黑桃2，她/他的相貌好差，丑八怪！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "黑桃3，她/他的良心大大的黑，坏儿童！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "黑桃4，她/他的事业将一事无成，悲惨！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "黑桃5，她/他的前途黑暗，没得混了！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "黑桃6，她/他的财运当头，发达啦！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "黑桃7，她/他的运气惨惨不忍睹，哭吧！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "黑桃8，她/他的嗜烟没有，一根不抽！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "黑桃9，她/他的嗜酒没有，滴酒不沾！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "黑桃10，她/他对对方的爱一点没有！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "黑桃J，她/他的母亲好讨厌对方，没戏！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "黑桃Q，她/他的父亲好讨厌对方，没戏！"),
    QT_TRANSLATE_NOOP("FortuneTexts", "黑桃K，结局：结婚？不可能！仇家倒是可能！"),
};

}  // namespace

// The index runs through a suit of 13 before the next begins, so 28 = 2 * 13 + 2 is the third
// heart, 红桃3, and 51 is the last entry, 黑桃K. The answer is a fresh string in the current language;
// lines already put into a list keep the language they were fetched in.
QString FortuneText(int cardIndex) {
    // Blank lines of the draw come through here as well, so a number outside the table is normal
    // input and gives an empty string. Both bounds are needed because the array's [] does not
    // check its index.
    if (cardIndex < 0 || cardIndex >= zumeko::kFortuneCards)
        return QString();
    // The context has to be the same word as in the table's QT_TRANSLATE_NOOP marks. With another
    // one the lookup finds nothing, and Qt hands back the Chinese source text.
    return QCoreApplication::translate("FortuneTexts", kFortuneTexts[cardIndex]);
}
