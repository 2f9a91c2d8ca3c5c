<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Cards</name>
    <message>
        <source>梅花 %1</source>
        <translation>%1 of clubs</translation>
    </message>
    <message>
        <source>方块 %1</source>
        <translation>%1 of diamonds</translation>
    </message>
    <message>
        <source>红桃 %1</source>
        <translation>%1 of hearts</translation>
    </message>
    <message>
        <source>黑桃 %1</source>
        <translation>%1 of spades</translation>
    </message>
    <message>
        <source>牌背</source>
        <translation>Card back</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>J</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>K</source>
        <translation>King</translation>
    </message>
</context>
<context>
    <name>FortuneTexts</name>
    <message>
        <source>草花A，她/他的身高较低噢，中等偏下！</source>
        <translation>Ace of clubs: a bit on the short side, below average!</translation>
    </message>
    <message>
        <source>草花2，她/他的相貌不怎么样噢，只能勉强接受！</source>
        <translation>2 of clubs: looks so-so, you can just about live with it!</translation>
    </message>
    <message>
        <source>草花3，她/他的心地有点黑噢，注意一点！</source>
        <translation>3 of clubs: a slightly dark heart, watch out!</translation>
    </message>
    <message>
        <source>草花4，她/他的事业很一般噢，中等偏下！</source>
        <translation>4 of clubs: a fairly ordinary career, below average!</translation>
    </message>
    <message>
        <source>草花5，她/他的前途太一般了，中等偏下！</source>
        <translation>5 of clubs: rather plain prospects, below average!</translation>
    </message>
    <message>
        <source>草花6，她/他的富裕般般，普通白领！</source>
        <translation>6 of clubs: comfortable enough, an everyday office worker!</translation>
    </message>
    <message>
        <source>草花7，她/他的运气中等偏下，踏实点吧！</source>
        <translation>7 of clubs: luck a bit below average, stay down to earth!</translation>
    </message>
    <message>
        <source>草花8，她/他的嗜烟一般噢，抽着玩而已！</source>
        <translation>8 of clubs: smokes a little, just for fun!</translation>
    </message>
    <message>
        <source>草花9，她/他的嗜酒一般噢，喝着玩而已！</source>
        <translation>9 of clubs: drinks a little, just for fun!</translation>
    </message>
    <message>
        <source>草花10，她/他对对方的爱不怎么的，偏下！</source>
        <translation>10 of clubs: not all that much in love with you, below par!</translation>
    </message>
    <message>
        <source>草花J，她/他的母亲不太看好对方，感觉偏下！</source>
        <translation>Jack of clubs: their mother isn&apos;t too keen on you, below par!</translation>
    </message>
    <message>
        <source>草花Q，她/他的父亲不太看好对方，感觉偏下！</source>
        <translation>Queen of clubs: their father isn&apos;t too keen on you, below par!</translation>
    </message>
    <message>
        <source>草花K，结局：你们不会结婚，成为很普通的朋友！</source>
        <translation>King of clubs, the ending: no wedding, just ordinary friends!</translation>
    </message>
    <message>
        <source>方片A，她/他的身高不错噢，中等！</source>
        <translation>Ace of diamonds: a nice height, right in the middle!</translation>
    </message>
    <message>
        <source>方片2，她/他的相貌不错，中等水平！</source>
        <translation>2 of diamonds: good-looking, a solid average!</translation>
    </message>
    <message>
        <source>方片3，她/他的心地一般般，中等！</source>
        <translation>3 of diamonds: a so-so heart, average!</translation>
    </message>
    <message>
        <source>方片4，她/他的事业平平庸庸，中等！</source>
        <translation>4 of diamonds: a steady, middling career!</translation>
    </message>
    <message>
        <source>方片5，她/他的前途未卜，中等！</source>
        <translation>5 of diamonds: the future is still open, average!</translation>
    </message>
    <message>
        <source>方片6，她/他的富裕程度中等偏下，普通老百姓！</source>
        <translation>6 of diamonds: a little short of money, just regular folk!</translation>
    </message>
    <message>
        <source>方片7，她/他的运气一般般罗，中等！</source>
        <translation>7 of diamonds: luck so-so, average!</translation>
    </message>
    <message>
        <source>方片8，她/他的嗜烟可以噢，小烟民一个！</source>
        <translation>8 of diamonds: smokes now and then, a light smoker!</translation>
    </message>
    <message>
        <source>方片9，她/他的嗜酒可以噢，小酒鬼一个！</source>
        <translation>9 of diamonds: likes a drink, a bit of a tippler!</translation>
    </message>
    <message>
        <source>方片10，她/他对对方的爱一般般，可以啦！</source>
        <translation>10 of diamonds: loves you well enough, not bad!</translation>
    </message>
    <message>
        <source>方片J，她/他的母亲较看好对方，偏上！</source>
        <translation>Jack of diamonds: their mother rather likes you, above par!</translation>
    </message>
    <message>
        <source>方片Q，她/他的父亲较看好对方，偏上！</source>
        <translation>Queen of diamonds: their father rather likes you, above par!</translation>
    </message>
    <message>
        <source>方片K，结局：你们不会结婚，但成为很好的朋友！</source>
        <translation>King of diamonds, the ending: no wedding, but best friends!</translation>
    </message>
    <message>
        <source>红桃A，她/他的身高好高高，绝对高！</source>
        <translation>Ace of hearts: tall, really tall!</translation>
    </message>
    <message>
        <source>红桃2，她/他的相貌好好噢，不是帅哥就是靓妹！</source>
        <translation>2 of hearts: gorgeous, a real head-turner!</translation>
    </message>
    <message>
        <source>红桃3，她/他的心地善良噢，绝对好人一个！</source>
        <translation>3 of hearts: a kind heart, a truly good soul!</translation>
    </message>
    <message>
        <source>红桃4，她/他的事业如日东升，好！</source>
        <translation>4 of hearts: a career rising like the sun, great!</translation>
    </message>
    <message>
        <source>红桃5，她/他的前途一片光明，栋梁之才！</source>
        <translation>5 of hearts: a bright future, a born leader!</translation>
    </message>
    <message>
        <source>红桃6，她/他的衰运当头，穷死啦！</source>
        <translation>6 of hearts: down on their luck, broke as can be!</translation>
    </message>
    <message>
        <source>红桃7，她/他的福星高照，运气好好！</source>
        <translation>7 of hearts: born under a lucky star, so lucky!</translation>
    </message>
    <message>
        <source>红桃8，她/他的嗜烟如命，不抽烟会死人的！</source>
        <translation>8 of hearts: a chain smoker, can&apos;t live without a cigarette!</translation>
    </message>
    <message>
        <source>红桃9，她/他的嗜酒如命，不喝酒会死人的！</source>
        <translation>9 of hearts: a heavy drinker, can&apos;t live without a drink!</translation>
    </message>
    <message>
        <source>红桃10，她/他对对方的爱好深，爱死啦！</source>
        <translation>10 of hearts: deeply, madly in love with you!</translation>
    </message>
    <message>
        <source>红桃J，她/他的母亲好喜欢对方，满意！</source>
        <translation>Jack of hearts: their mother adores you, a perfect match!</translation>
    </message>
    <message>
        <source>红桃Q，她/他的父亲好喜欢对方，满意！</source>
        <translation>Queen of hearts: their father adores you, a perfect match!</translation>
    </message>
    <message>
        <source>红桃K，结局：哈哈，你们结婚罗，恭喜恭喜！</source>
        <translation>King of hearts, the ending: ha ha, you marry, congratulations!</translation>
    </message>
    <message>
        <source>黑桃A，她/他好矮，二级残废！</source>
        <translation>Ace of spades: really short, pocket-sized!</translation>
    </message>
    <message>
        <source>黑桃2，她/他的相貌好差，丑八怪！</source>
        <translation>2 of spades: not much to look at, a real fright!</translation>
    </message>
    <message>
        <source>黑桃3，她/他的良心大大的黑，坏儿童！</source>
        <translation>3 of spades: a heart as black as coal, a naughty one!</translation>
    </message>
    <message>
        <source>黑桃4，她/他的事业将一事无成，悲惨！</source>
        <translation>4 of spades: a career going nowhere, how sad!</translation>
    </message>
    <message>
        <source>黑桃5，她/他的前途黑暗，没得混了！</source>
        <translation>5 of spades: a dark future, no way out!</translation>
    </message>
    <message>
        <source>黑桃6，她/他的财运当头，发达啦！</source>
        <translation>6 of spades: money pouring in, rich at last!</translation>
    </message>
    <message>
        <source>黑桃7，她/他的运气惨惨不忍睹，哭吧！</source>
        <translation>7 of spades: luck too awful to look at, go and cry!</translation>
    </message>
    <message>
        <source>黑桃8，她/他的嗜烟没有，一根不抽！</source>
        <translation>8 of spades: never smokes, not a single cigarette!</translation>
    </message>
    <message>
        <source>黑桃9，她/他的嗜酒没有，滴酒不沾！</source>
        <translation>9 of spades: never drinks, not a single drop!</translation>
    </message>
    <message>
        <source>黑桃10，她/他对对方的爱一点没有！</source>
        <translation>10 of spades: no love for you at all!</translation>
    </message>
    <message>
        <source>黑桃J，她/他的母亲好讨厌对方，没戏！</source>
        <translation>Jack of spades: their mother can&apos;t stand you, no chance!</translation>
    </message>
    <message>
        <source>黑桃Q，她/他的父亲好讨厌对方，没戏！</source>
        <translation>Queen of spades: their father can&apos;t stand you, no chance!</translation>
    </message>
    <message>
        <source>黑桃K，结局：结婚？不可能！仇家道是可能！</source>
        <translation>King of spades, the ending: marriage? No way! Enemies, maybe!</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>未知错误</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>TCardsLib</name>
    <message>
        <source>找不到这个文件</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>无法读取这个文件（%1）</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>这不是纸牌图片库（%1）</source>
        <translation>it is not a card picture library (%1)</translation>
    </message>
    <message>
        <source>文件已损坏（%1）</source>
        <translation>the file is damaged (%1)</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>无法载入纸牌图片库 %1：%2</source>
        <translation>Cannot load the card library %1: %2</translation>
    </message>
    <message>
        <source>纸牌图片库还没有载入</source>
        <translation>the card library is not loaded yet</translation>
    </message>
    <message>
        <source>无法显示第 %1 号纸牌图片：%2</source>
        <translation>Cannot show card picture %1: %2</translation>
    </message>
    <message>
        <source>纸牌图片库 %1 里没有第 %2 号图片</source>
        <translation>The card library %1 has no picture %2</translation>
    </message>
    <message>
        <source>纸牌图片库 %1 里的第 %2 号图片已损坏（%3）</source>
        <translation>Picture %2 in the card library %1 is damaged (%3)</translation>
    </message>
    <message>
        <source>纸牌图片太大，内存不足</source>
        <translation>The card picture is too large for the memory left</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>文件在第 0x%1 字节处已损坏（%2）</source>
        <translation>the file is damaged at byte 0x%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>古色古香</source>
        <translation>Antique</translation>
    </message>
    <message>
        <source>海洋之心</source>
        <translation>Ocean Heart</translation>
    </message>
    <message>
        <source>金属时代</source>
        <translation>Metal Age</translation>
    </message>
    <message>
        <source>蓝色妖姬</source>
        <translation>Blue Rose</translation>
    </message>
    <message>
        <source>天然淡雅</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>新奇前卫</source>
        <translation>Avant-Garde</translation>
    </message>
    <message>
        <source>重新发牌</source>
        <translation>Redeal</translation>
    </message>
    <message>
        <source>无法发出可解的牌：系统时钟停止不前。</source>
        <translation>Cannot deal a solvable hand: the system clock is not moving.</translation>
    </message>
    <message>
        <source>还没有发牌，没有可求解的点数。</source>
        <translation>No cards have been dealt yet, so there is nothing to solve.</translation>
    </message>
    <message>
        <source>计算用时：%1 秒</source>
        <translation>Time: %1 s</translation>
    </message>
    <message>
        <source>算24点游戏</source>
        <translation>The game of 24</translation>
    </message>
    <message>
        <source>第一张牌</source>
        <translation>First card</translation>
    </message>
    <message>
        <source>第二张牌</source>
        <translation>Second card</translation>
    </message>
    <message>
        <source>第三张牌</source>
        <translation>Third card</translation>
    </message>
    <message>
        <source>第四张牌</source>
        <translation>Fourth card</translation>
    </message>
    <message>
        <source>第二张牌的点数</source>
        <translation>Value of the second card</translation>
    </message>
    <message>
        <source>第三张牌的点数</source>
        <translation>Value of the third card</translation>
    </message>
    <message>
        <source>第四张牌的点数</source>
        <translation>Value of the fourth card</translation>
    </message>
    <message>
        <source>第一张牌的点数</source>
        <translation>Value of the first card</translation>
    </message>
    <message>
        <source>检测是否24</source>
        <translation>Is it 24?</translation>
    </message>
    <message>
        <source>游戏规则</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>答题</source>
        <translation>Your answer</translation>
    </message>
    <message>
        <source>请在下面输入你的计算式子</source>
        <translation>Type your sum below:</translation>
    </message>
    <message>
        <source>计算用时</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>计算式子</source>
        <translation>Your sum</translation>
    </message>
    <message>
        <source>检测答案</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>开始发牌</source>
        <translation>Deal</translation>
    </message>
    <message>
        <source>偷看答案</source>
        <translation>Peek</translation>
    </message>
    <message>
        <source>界面设置</source>
        <translation>Skins</translation>
    </message>
    <message>
        <source>关于软件</source>
        <translation>About</translation>
    </message>
    <message>
        <source>扑克游戏</source>
        <translation>Fortune</translation>
    </message>
    <message>
        <source>抽出的牌</source>
        <translation>Card drawn</translation>
    </message>
    <message>
        <source>开始游戏</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>返回算24</source>
        <translation>Back to 24</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>慢|中|快</source>
        <translation>Slow|Mid|Fast</translation>
    </message>
    <message>
        <source>算命结果</source>
        <translation>Fortunes</translation>
    </message>
    <message>
        <source>游戏说明</source>
        <translation>How it works</translation>
    </message>
    <message>
        <source>4、请你相信每一次的牌都可运算,不可算的牌系统会自动重新出牌。</source>
        <translation>4. Every hand can make 24: others are dealt again.</translation>
    </message>
    <message>
        <source>3、1-10的点牌按点数计，特别提示注意其中J Q K 三种牌以10计。</source>
        <translation>3. Cards count at face value; J, Q and K count as 10.</translation>
    </message>
    <message>
        <source>2、请使用1-10 数字及下列符号进行计算：+ - * / ( ) ^ 。</source>
        <translation>2. Use the numbers 1-10 and these signs: + - * / ( ) ^</translation>
    </message>
    <message>
        <source>1、点击“开始发牌”按钮，游戏开始，系统将随机发出4张扑克牌。</source>
        <translation>1. Press &quot;Deal&quot; to start: four cards are dealt at random.</translation>
    </message>
    <message>
        <source>1、纯属娱乐、纯属游戏、纯属迷信、纯属博笑。</source>
        <translation>1. Just for fun, a game and a laugh.</translation>
    </message>
    <message>
        <source>2、按“开始游戏”即可开始，随时选择快中慢。</source>
        <translation>2. Press &quot;Start&quot; and pick a speed.</translation>
    </message>
    <message>
        <source>3、游戏用于少男少女们测试心中人是否有姻缘。</source>
        <translation>3. Is your sweetheart the one? Find out!</translation>
    </message>
    <message>
        <source>4、任何意见、建议、疑问、看法随时联系作者。</source>
        <translation>4. Questions or ideas? Ask the author.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>致%1：关于 Zumeko 算24点游戏</source>
        <translation>To %1: about Zumeko, the game of 24</translation>
    </message>
    <message>
        <source>关于软件</source>
        <translation>About</translation>
    </message>
    <message>
        <source>作者像</source>
        <translation>Portrait of the author</translation>
    </message>
    <message>
        <source>下载更多软件</source>
        <translation>More software</translation>
    </message>
    <message>
        <source>马上联系作者</source>
        <translation>Email author</translation>
    </message>
    <message>
        <source>访问软件主页</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>4、EMAIL：%1</source>
        <translation>4. Email: %1</translation>
    </message>
    <message>
        <source>3、作者：%1。</source>
        <translation>3. Author: %1.</translation>
    </message>
</context>
<context>
    <name>TSkinData</name>
    <message>
        <source>它用到的图片“%1”不存在。</source>
        <translation>The picture &quot;%1&quot; it names does not exist.</translation>
    </message>
    <message>
        <source>它用到的图片“%1”是一个文件夹。</source>
        <translation>The picture &quot;%1&quot; it names is a folder.</translation>
    </message>
    <message>
        <source>它用到的图片“%1”是管道或设备，不是文件。</source>
        <translation>The picture &quot;%1&quot; it names is a pipe or a device, not a file.</translation>
    </message>
    <message>
        <source>它用到的图片“%1”不在皮肤所在的文件夹里。</source>
        <translation>The picture &quot;%1&quot; it names is not in the skin&apos;s folder.</translation>
    </message>
    <message>
        <source>This is Older Skin File
Please update to new version !</source>
        <translation>This skin file is too old.
Please update it to the new version!</translation>
    </message>
    <message>
        <source>无法读取皮肤文件“%1”。</source>
        <translation>The skin file &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>皮肤文件“%1”已损坏，没有载入。</source>
        <translation>The skin file &quot;%1&quot; is damaged and was not loaded.</translation>
    </message>
    <message>
        <source>无法找到皮肤文件“%1”：文件夹“%2”无法进入。</source>
        <translation>The skin file &quot;%1&quot; cannot be reached: the folder &quot;%2&quot; cannot be entered.</translation>
    </message>
    <message>
        <source>皮肤文件“%1”是管道或设备，不是文件。</source>
        <translation>The skin file &quot;%1&quot; is a pipe or a device, not a file.</translation>
    </message>
    <message>
        <source>皮肤文件“%1”用到图片，但它所在文件夹的名字含有引号或反斜杠。</source>
        <translation>The skin file &quot;%1&quot; names pictures, but its folder&apos;s name holds a quotation mark or backslash.</translation>
    </message>
</context>
<context>
    <name>TSkinTitleBar</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TsuiMSNPopForm</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>你真行！！</source>
        <translation>Well done!!</translation>
    </message>
    <message>
        <source>正确，恭喜你！</source>
        <translation>That makes 24. Congratulations!</translation>
    </message>
    <message>
        <source>输入错误！</source>
        <translation>Not 24!</translation>
    </message>
    <message>
        <source>答案错误，请校对！

计算结果为：%1 ！</source>
        <translation>Wrong answer, check it again!

It comes to %1.</translation>
    </message>
    <message>
        <source>输入错误</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>数字至少有一个与扑克牌不符！</source>
        <translation>At least one number isn&apos;t on the cards!</translation>
    </message>
    <message>
        <source>您的输入有误！请重新校对输入。</source>
        <translation>That can&apos;t be worked out. Please check what you typed.</translation>
    </message>
    <message>
        <source>查看答案</source>
        <translation>Solution</translation>
    </message>
</context>
<context>
    <name>zumeko-cli</name>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>算24点：用 + - * / ^ 和括号把四个点数算成 24，每个点数只用一次。
输入 h 看提示（先是第一步，再是下一步，最后是整个答案），? 查看答案，
空行重新发牌，q 或输入结束时退出。
</source>
        <translation>The game of 24: make 24 from the four values with + - * / ^ and parentheses,
each value used once. &apos;h&apos; gives a hint (the first step, the next, then the
whole solution), &apos;?&apos; shows the solution, an empty line deals again, &apos;q&apos; or
end of input quits.
</translation>
    </message>
    <message>
        <source>第 %1 局：%2</source>
        <translation>Round %1: %2</translation>
    </message>
    <message>
        <source>点数：%1</source>
        <translation>Values: %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>计算用时：%1 秒</source>
        <translation>Time: %1 s</translation>
    </message>
</context>
</TS>
