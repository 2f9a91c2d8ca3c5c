<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CardPlay</name>
    <message>
        <source>不能除以 0。</source>
        <translation>You cannot divide by 0.</translation>
    </message>
    <message>
        <source>0 不能取负数次方。</source>
        <translation>0 cannot be raised to a negative power.</translation>
    </message>
    <message>
        <source>乘方的指数必须是整数。</source>
        <translation>The power of ^ must be a whole number.</translation>
    </message>
    <message>
        <source>结果太大，算不出来。</source>
        <translation>The result is too large to work out.</translation>
    </message>
    <message>
        <source>本局的规则不用 ^。</source>
        <translation>This game&apos;s rules leave out ^.</translation>
    </message>
    <message>
        <source>这两张牌不能这样算。</source>
        <translation>These two cards cannot be combined that way.</translation>
    </message>
    <message>
        <source>不能这样算</source>
        <translation>Not possible</translation>
    </message>
    <message>
        <source>撤销了一步</source>
        <translation>One step taken back</translation>
    </message>
    <message>
        <source>四张牌已还原</source>
        <translation>The four cards are back</translation>
    </message>
    <message>
        <source>运算符</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>%1上算出的值</source>
        <translation>The value worked out on %1</translation>
    </message>
    <message>
        <source>已用</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>算出 %1</source>
        <translation>Worked out: %1</translation>
    </message>
    <message>
        <source>已选中</source>
        <translation>Chosen</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
</context>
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
    <name>CommandLine</name>
    <message>
        <source>用法：zumeko [选项]</source>
        <translation>Usage: zumeko [options]</translation>
    </message>
    <message>
        <source>算24点的纸牌游戏，还有扑克算命和六种皮肤。zumeko-cli(6) 在终端里玩、求解和检查牌局。</source>
        <translation>The card game of 24, with a fortune draw and six skins. zumeko-cli(6) plays, solves and checks hands in the terminal.</translation>
    </message>
    <message>
        <source>选项：</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>显示这段说明，然后退出。</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>显示版本号，然后退出。</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>窗口的语言：zh（中文）或 en（英文）。不给时，桌面的语言是英文就用英文，否则用中文。</source>
        <translation>The language of the window: zh (Chinese) or en (English). Without it, English when the desktop&apos;s language is English, otherwise Chinese.</translation>
    </message>
    <message>
        <source>每个 Qt 程序都接受的选项（例如 -platform）也可以用。</source>
        <translation>The options every Qt program takes, such as -platform, work too.</translation>
    </message>
    <message>
        <source>zumeko：--lang 只接受 zh 或 en，不接受“%1”。</source>
        <translation>zumeko: --lang takes zh or en, not &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>EntryFault</name>
    <message>
        <source>表达式是空的</source>
        <translation>the expression is empty</translation>
    </message>
    <message>
        <source>第 %1 个字符不是有效的 UTF-8</source>
        <translation>the text is not valid UTF-8 at character %1</translation>
    </message>
    <message>
        <source>第 %1 个字符 %2 不能用在算式里</source>
        <translation>unexpected character %2 at position %1</translation>
    </message>
    <message>
        <source>第 %1 个字符（字节 %2）不能用在算式里</source>
        <translation>unexpected character byte %2 at position %1</translation>
    </message>
    <message>
        <source>第 %1 个字符前的空白把一个数拆开了</source>
        <translation>a blank splits the number before position %1</translation>
    </message>
    <message>
        <source>第 %1 个字符处，&apos;)&apos; 后面不能直接跟数字</source>
        <translation>a number cannot follow &apos;)&apos; at position %1</translation>
    </message>
    <message>
        <source>表达式以运算符 &apos;%1&apos; 开头（没有正负号，运算符只能写在两个数之间）</source>
        <translation>the expression starts with the operator &apos;%1&apos; (there are no signs, only operators between two numbers)</translation>
    </message>
    <message>
        <source>第 %2 个字符处的运算符 &apos;%1&apos; 紧跟在 &apos;(&apos; 后面（没有正负号）</source>
        <translation>the operator &apos;%1&apos; at position %2 follows &apos;(&apos; (there are no signs)</translation>
    </message>
    <message>
        <source>第 %1 个字符处连着两个运算符</source>
        <translation>two operators in a row at position %1</translation>
    </message>
    <message>
        <source>第 %1 个字符 &apos;(&apos; 前面需要一个运算符</source>
        <translation>&apos;(&apos; at position %1 needs an operator before it</translation>
    </message>
    <message>
        <source>第 %1 个字符 &apos;)&apos; 没有对应的 &apos;(&apos;</source>
        <translation>&apos;)&apos; at position %1 has no matching &apos;(&apos;</translation>
    </message>
    <message>
        <source>第 %1 个字符处的括号是空的</source>
        <translation>empty parentheses at position %1</translation>
    </message>
    <message>
        <source>第 %2 个字符前的运算符 &apos;%1&apos; 后面没有数字</source>
        <translation>the operator &apos;%1&apos; before position %2 has no number after it</translation>
    </message>
    <message>
        <source>表达式以运算符 &apos;%1&apos; 结尾</source>
        <translation>the expression ends with the operator &apos;%1&apos;</translation>
    </message>
    <message>
        <source>表达式以 &apos;(&apos; 结尾</source>
        <translation>the expression ends with &apos;(&apos;</translation>
    </message>
    <message>
        <source>有一个 &apos;(&apos; 没有闭合</source>
        <translation>a &apos;(&apos; is never closed</translation>
    </message>
    <message>
        <source>有 %1 个 &apos;(&apos; 没有闭合</source>
        <translation>%1 &apos;(&apos; are never closed</translation>
    </message>
    <message>
        <source>第 %1 个字符起的数太大</source>
        <translation>the number at position %1 is too large</translation>
    </message>
    <message>
        <source>除数为零</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>除数为零（0 的负数次幂）</source>
        <translation>division by zero (0 to a negative power)</translation>
    </message>
    <message>
        <source>指数 %1 不是整数</source>
        <translation>the exponent %1 is not a whole number</translation>
    </message>
    <message>
        <source>第 %1 个字符处的 &apos;^&apos;：现在的规则不允许乘方</source>
        <translation>the &apos;^&apos; at position %1 is not allowed: the rules in force leave out powers</translation>
    </message>
    <message>
        <source>有一个值超出了 64 位分数的范围</source>
        <translation>a value goes beyond the range of 64-bit fractions</translation>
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
        <source>黑桃K，结局：结婚？不可能！仇家倒是可能！</source>
        <translation>King of spades, the ending: marriage? No way! Enemies, maybe!</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Zumeko 每日 %1 %2 %3</source>
        <translation>Zumeko Daily %1 %2 %3</translation>
    </message>
</context>
<context>
    <name>Play</name>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>第一步：%1</source>
        <translation>Step 1: %1</translation>
    </message>
    <message>
        <source>第二步：%1</source>
        <translation>Step 2: %1</translation>
    </message>
    <message>
        <source>完整算式：%1</source>
        <translation>Solution: %1</translation>
    </message>
    <message>
        <source>请先点击“开始发牌”。</source>
        <translation>Click &quot;Deal&quot; first.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>找不到文件夹</source>
        <translation>the folder is missing</translation>
    </message>
    <message>
        <source>那里是一个符号链接，为安全起见不跟随它</source>
        <translation>a symbolic link stands there, which is never followed</translation>
    </message>
    <message>
        <source>那里是一个命名管道，不是文件</source>
        <translation>a named pipe stands there, not a file</translation>
    </message>
    <message>
        <source>那里是一个设备，不是文件</source>
        <translation>a device stands there, not a file</translation>
    </message>
    <message>
        <source>另一个程序正占用着它</source>
        <translation>another program holds it</translation>
    </message>
    <message>
        <source>不是完好的数据库</source>
        <translation>it is not a sound database</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>那是别的程序的数据库</source>
        <translation>it is another program&apos;s database</translation>
    </message>
    <message>
        <source>无法载入 SQLite 程序库</source>
        <translation>the SQLite library cannot be loaded</translation>
    </message>
    <message>
        <source>无法载入 SQLite 程序库 %1：%2</source>
        <translation>the SQLite library %1 cannot be loaded: %2</translation>
    </message>
</context>
<context>
    <name>SystemReasons</name>
    <message>
        <source>没有访问权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>找不到这个文件或文件夹</source>
        <translation>there is no such file or folder</translation>
    </message>
    <message>
        <source>那里是一个同名的文件夹</source>
        <translation>a folder stands where the file should be</translation>
    </message>
    <message>
        <source>路径上有一个同名文件挡住了文件夹</source>
        <translation>a file stands where a folder should be</translation>
    </message>
    <message>
        <source>磁盘空间已满</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>磁盘只能读、不能写</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>路径上的符号链接太多，或者绕成了圈</source>
        <translation>too many symbolic links on the way, or a loop of them</translation>
    </message>
    <message>
        <source>链接太多</source>
        <translation>too many links</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>读写磁盘出错</source>
        <translation>the disk could not be read or written</translation>
    </message>
    <message>
        <source>文件名或路径太长</source>
        <translation>the name or the path is too long</translation>
    </message>
    <message>
        <source>文件正被占用</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>文件被锁住了</source>
        <translation>the file is locked</translation>
    </message>
    <message>
        <source>同时打开的文件太多</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>out of memory</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>未知错误</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
    <message>
        <source>这是一个文件夹，不是文件</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>这是一个管道（FIFO），不是文件</source>
        <translation>it is a pipe (FIFO), not a file</translation>
    </message>
    <message>
        <source>这是一个设备，不是文件</source>
        <translation>it is a device, not a file</translation>
    </message>
    <message>
        <source>这是一个套接字，不是文件</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>文件太大（%1 字节，纸牌图片库最多 %2 字节）</source>
        <translation>the file is too large (%1 bytes; a card library has at most %2)</translation>
    </message>
    <message>
        <source>没有读取权限</source>
        <translation>permission to read it is denied</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>宋体</source>
        <translation>DejaVu Sans</translation>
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
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中等</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>游戏菜单</source>
        <translation>Game menu</translation>
    </message>
    <message>
        <source>难度</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>成绩</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>成绩记录文件“%1”是较新版本的 Zumeko 写的（格式 %2）。本程序不改动它，成绩窗口只显示其中能读懂的部分，本次游戏的成绩也不会保存。</source>
        <translation>The records file &quot;%1&quot; was written by a newer Zumeko (format %2). It is left untouched: the statistics show what this version understands, and this session&apos;s rounds are not kept.</translation>
    </message>
    <message>
        <source>无法使用“%1”中的成绩记录（%2），本次游戏的成绩不会保存。</source>
        <translation>The records in &quot;%1&quot; cannot be used (%2); this session&apos;s rounds are not kept.</translation>
    </message>
    <message>
        <source>找不到保存成绩的文件夹（没有设置 HOME），本次游戏的成绩不会保存。</source>
        <translation>There is no folder for the records (HOME is not set); this session&apos;s rounds are not kept.</translation>
    </message>
    <message>
        <source>成绩记录文件“%1”是较新版本的 Zumeko 写的，本程序不能清除它。</source>
        <translation>The records file &quot;%1&quot; was written by a newer Zumeko; this version cannot clear it.</translation>
    </message>
    <message>
        <source>成绩记录无法清除（%1）。</source>
        <translation>The records could not be cleared (%1).</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>无法发牌：在现在的规则下没有这个难度的牌。</source>
        <translation>Cannot deal: no hand has this difficulty under the rules in force.</translation>
    </message>
    <message>
        <source>重来</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>本局：简单</source>
        <translation>This hand: easy</translation>
    </message>
    <message>
        <source>本局：中等</source>
        <translation>This hand: medium</translation>
    </message>
    <message>
        <source>本局：困难</source>
        <translation>This hand: hard</translation>
    </message>
    <message>
        <source>规则</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>J Q K 算 10</source>
        <translation>J Q K count 10</translation>
    </message>
    <message>
        <source>J Q K 算 11 12 13</source>
        <translation>J Q K count 11, 12, 13</translation>
    </message>
    <message>
        <source>目标点数…</source>
        <translation>Target…</translation>
    </message>
    <message>
        <source>允许乘方 ^</source>
        <translation>Allow powers ^</translation>
    </message>
    <message>
        <source>现在是 %1</source>
        <translation>Now %1</translation>
    </message>
    <message>
        <source>2、请使用1-%1 数字及下列符号进行计算：%2 。</source>
        <translation>2. Use the numbers 1-%1 and these signs: %2</translation>
    </message>
    <message>
        <source>2、请使用1-%1 数字及下列符号算出 %2：%3 。</source>
        <translation>2. Make %2 with the numbers 1-%1 and these signs: %3</translation>
    </message>
    <message>
        <source>3、1-10的点牌按点数计，特别提示注意J Q K 以11、12、13计。</source>
        <translation>3. Cards count at face value; J, Q and K count as 11, 12 and 13.</translation>
    </message>
    <message>
        <source>另外：</source>
        <translation>Also:</translation>
    </message>
    <message>
        <source>· 按 H 看提示：先是第一步，再是第二步，然后是整个算式。</source>
        <translation>· Press H for a hint: the first step, then the second, then the whole sum.</translation>
    </message>
    <message>
        <source>· 在窗口上单击右键（或按菜单键）打开游戏菜单：提示、难度、规则和成绩统计。</source>
        <translation>· Right-click the window (or press the menu key) for the game menu: hints, difficulty, rules and statistics.</translation>
    </message>
    <message>
        <source>· ^ 是乘方：2^3 等于 8，3^2 等于 9。</source>
        <translation>· ^ raises to a power: 2^3 is 8, 3^2 is 9.</translation>
    </message>
    <message>
        <source>· 可以借助分数：8/(3-8/3) 中的 8/3 照样参加计算，只要结果正好是 24。</source>
        <translation>· Fractions are fine on the way: in 8/(3-8/3) the 8/3 counts as it is, as long as the sum comes to exactly 24.</translation>
    </message>
    <message>
        <source>· Ctrl+H 打开成绩统计：每种难度的局数、解出的局数、最快和中位用时，以及没有看答案或提示就连续解出的局数。</source>
        <translation>· Ctrl+H opens the statistics: rounds and solves per difficulty, best and median times, and the streak of rounds solved without a peek or a hint.</translation>
    </message>
    <message>
        <source>成绩记录文件“%1”已损坏（%2），已改名为“%3”保存；能读出的 %4 局已存入新的记录文件。</source>
        <translation>The records file &quot;%1&quot; is damaged (%2). It was kept as &quot;%3&quot;, and the %4 rounds that could be read are in a new records file.</translation>
    </message>
    <message>
        <source>成绩记录文件“%1”已损坏，但无法改名保存（%2），文件原样留着；本次游戏的成绩不会保存。</source>
        <translation>The records file &quot;%1&quot; is damaged, but it could not be set aside (%2), so it is left as it is; this session&apos;s rounds are not kept.</translation>
    </message>
    <message>
        <source>成绩记录的日志文件“%1”没有对应的记录文件，已改名为“%2”保存。</source>
        <translation>The records journal &quot;%1&quot; had no records file beside it; it was kept as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>成绩记录文件“%1”正被另一个程序占用；这几局的成绩先记在内存里，等它空出来再写入，最迟在退出时。</source>
        <translation>The records file &quot;%1&quot; is held by another program. Rounds are kept in memory and written when it is free, at the latest on quitting.</translation>
    </message>
    <message>
        <source>有 %1 局的成绩无法保存到“%2”（%3）。</source>
        <translation>%1 round(s) could not be kept in &quot;%2&quot; (%3).</translation>
    </message>
    <message>
        <source>旧的成绩记录“%1”已导入 %2 局，另有 %3 行已损坏、无法读取；原文件已改名为“%4”保存。</source>
        <translation>%2 rounds were imported from the old records &quot;%1&quot;; %3 damaged line(s) could not be read. The old file was kept as &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>旧的成绩记录“%1”无法导入（%2），已改名为“%3”保存。</source>
        <translation>The old records &quot;%1&quot; cannot be imported (%2); the file was kept as &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>旧的成绩记录“%1”无法导入（%2），文件原样留着。</source>
        <translation>The old records &quot;%1&quot; cannot be imported (%2); the file is left as it is.</translation>
    </message>
    <message>
        <source>算%1点游戏</source>
        <translation>The game of %1</translation>
    </message>
    <message>
        <source>经典</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>限时挑战</source>
        <translation>Timed challenge</translation>
    </message>
    <message>
        <source>每日一题</source>
        <translation>Daily hands</translation>
    </message>
    <message>
        <source>错题练习</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>挑战 %1 分钟</source>
        <translation>Challenge of %1 min</translation>
    </message>
    <message>
        <source>挑战结束&#x3000;得分：%1</source>
        <translation>Challenge over  Score: %1</translation>
    </message>
    <message>
        <source>剩余 %1&#x3000;得分：%2</source>
        <translation>Left %1  Score: %2</translation>
    </message>
    <message>
        <source>限时挑战中不能看提示或答案。</source>
        <translation>No hints or solutions in a timed challenge.</translation>
    </message>
    <message>
        <source>重玩 %1/%2&#x3000;%3 秒</source>
        <translation>Replay %1/%2  %3 s</translation>
    </message>
    <message>
        <source>每日 %1/%2&#x3000;%3 秒</source>
        <translation>Daily %1/%2  %3 s</translation>
    </message>
    <message>
        <source>无错题&#x3000;%1 秒</source>
        <translation>Nothing due  %1 s</translation>
    </message>
    <message>
        <source>待练 %1 手&#x3000;%2 秒</source>
        <translation>%1 due  %2 s</translation>
    </message>
    <message>
        <source>模式成绩…</source>
        <translation>Mode figures…</translation>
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
    <message>
        <source>2、版本：%1</source>
        <translation>2. Version: %1</translation>
    </message>
    <message>
        <source>1、软件：Zumeko 算24点</source>
        <translation>1. Game: Zumeko 24</translation>
    </message>
    <message>
        <source>Zumeko 工作室</source>
        <translation>Zumeko Studio</translation>
    </message>
</context>
<context>
    <name>TModeResultsWindow</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>限时挑战</source>
        <translation>Timed challenge</translation>
    </message>
    <message>
        <source>限时挑战的成绩</source>
        <translation>Timed challenge results</translation>
    </message>
    <message>
        <source>得分：%1
这个设置的最好成绩：%2&#x3000;名次：%3 / %4</source>
        <translation>Score: %1
Best with these settings: %2  Rank: %3 of %4</translation>
    </message>
    <message>
        <source>解出 %1 手：
</source>
        <translation>Solved %1:
</translation>
    </message>
    <message>
        <source>没解出 %1 手：
</source>
        <translation>Missed %1:
</translation>
    </message>
    <message>
        <source>每日一题</source>
        <translation>Daily hands</translation>
    </message>
    <message>
        <source>每日一题的成绩</source>
        <translation>Daily hands results</translation>
    </message>
    <message>
        <source>第 %1 手  %2  还没玩
</source>
        <translation>Hand %1  %2  not played yet
</translation>
    </message>
    <message>
        <source>第 %1 手  %2  %3：%4
</source>
        <translation>Hand %1  %2  %3: %4
</translation>
    </message>
    <message>
        <source>独立解出</source>
        <translation>solved unaided</translation>
    </message>
    <message>
        <source>没有独立解出</source>
        <translation>not solved unaided</translation>
    </message>
</context>
<context>
    <name>TRecordsWindow</name>
    <message>
        <source>局数</source>
        <translation>Rounds</translation>
    </message>
    <message>
        <source>解出</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>独立解出</source>
        <translation>Unaided</translation>
    </message>
    <message>
        <source>最快用时</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>中位用时</source>
        <translation>Median time</translation>
    </message>
    <message>
        <source>当前连胜</source>
        <translation>Streak</translation>
    </message>
    <message>
        <source>最佳连胜</source>
        <translation>Best streak</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中等</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>成绩</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>还没有解出的局</source>
        <translation>Nothing solved yet</translation>
    </message>
    <message>
        <source>各难度：解出 / 局数</source>
        <translation>Solved / rounds</translation>
    </message>
    <message>
        <source>各难度的解出局数</source>
        <translation>Rounds solved by difficulty</translation>
    </message>
    <message>
        <source>还没有记录</source>
        <translation>No rounds yet</translation>
    </message>
    <message>
        <source>清除记录</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 %2：%3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>最长 %1 秒</source>
        <translation>Longest %1 s</translation>
    </message>
    <message>
        <source>%1 次，从早到晚，单位秒：%2。</source>
        <translation>Solve times, oldest first, in seconds (%1 in all): %2.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1：解出 %2 局，共 %3 局</source>
        <translation>%1: %2 of %3 solved</translation>
    </message>
    <message>
        <source>最多 %1 局</source>
        <translation>Most %1</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>要清除全部成绩记录吗？清除后无法恢复。</source>
        <translation>Clear all records? This cannot be undone.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skipped</translation>
    </message>
    <message>
        <source>独立解出：不偷看答案、不用提示而解出，用时和连胜只算这些局；跳过：发牌后什么也没试。</source>
        <translation>Unaided: solved without a peek or a hint; times and streaks count only these. Skipped: dealt, nothing tried.</translation>
    </message>
    <message>
        <source>最近 %1 次独立解出用时（秒）</source>
        <translation>Last %1 unaided solves (s)</translation>
    </message>
    <message>
        <source>显示哪种规则的成绩</source>
        <translation>Which rules&apos; figures to show</translation>
    </message>
    <message>
        <source>本规则：%1</source>
        <translation>Current rules: %1</translation>
    </message>
    <message>
        <source>全部规则</source>
        <translation>All rules</translation>
    </message>
    <message>
        <source>%1，%2点，%3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>可用^</source>
        <translation>with ^</translation>
    </message>
    <message>
        <source>不用^</source>
        <translation>no ^</translation>
    </message>
    <message>
        <source>限时挑战</source>
        <translation>Timed challenge</translation>
    </message>
    <message>
        <source>每日一题</source>
        <translation>Daily hands</translation>
    </message>
    <message>
        <source>错题练习</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>经典</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>限时挑战
  挑战次数：%1
  最好得分：%2
  最近得分：%3
</source>
        <translation>Timed challenge
  Challenges: %1
  Best score: %2
  Recent scores: %3
</translation>
    </message>
    <message>
        <source>每日一题
  玩过的天数：%1
  连续天数：%2
  今天：%3
</source>
        <translation>Daily hands
  Days played: %1
  Streak: %2
  Today: %3
</translation>
    </message>
    <message>
        <source>错题练习
  要练的牌：%1
  今天该练：%2
  已独立解出：%3 次
</source>
        <translation>Practice
  Hands to practise: %1
  Due today: %2
  Solved unaided: %3 times
</translation>
    </message>
    <message>
        <source>显示哪种玩法的成绩</source>
        <translation>Which mode&apos;s figures to show</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>是一个符号链接</source>
        <translation>is a symbolic link</translation>
    </message>
    <message>
        <source>是一个文件夹</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>是一个管道（FIFO）</source>
        <translation>is a pipe (FIFO)</translation>
    </message>
    <message>
        <source>是一个设备</source>
        <translation>is a device</translation>
    </message>
    <message>
        <source>是一个套接字</source>
        <translation>is a socket</translation>
    </message>
    <message>
        <source>不是文件夹</source>
        <translation>is not a folder</translation>
    </message>
    <message>
        <source>太大了（%1 字节，最多 %2 字节）</source>
        <translation>is too large (%1 bytes; at most %2)</translation>
    </message>
    <message>
        <source>没有读取权限</source>
        <translation>cannot be read: permission denied</translation>
    </message>
    <message>
        <source>无法读取（%1）</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <source>设置文件夹“%1”%2，没有打开它，也不会改动它；这次按默认设置开始，改动的设置不会记住。</source>
        <translation>The settings folder &quot;%1&quot; %2. It was not opened and will not be changed; the game starts on the default settings this time, and changes will not be remembered.</translation>
    </message>
    <message>
        <source>设置文件“%1”%2，没有打开它，也不会改动它；这次按默认设置开始，改动的设置不会记住。</source>
        <translation>The settings file &quot;%1&quot; %2. It was not opened and will not be changed; the game starts on the default settings this time, and changes will not be remembered.</translation>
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
        <source>皮肤文件“%1”用到图片，但它所在文件夹的名字含有引号、反斜杠或控制字符。</source>
        <translation>The skin file &quot;%1&quot; names pictures, but its folder&apos;s name holds a quotation mark, backslash or control character.</translation>
    </message>
    <message>
        <source>样式表的末尾</source>
        <translation>the end of the sheet</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>“%1”后面的名字</source>
        <translation>a name after &apos;%1&apos;</translation>
    </message>
    <message>
        <source>选择器后面的“{”或“,”</source>
        <translation>&apos;{&apos; or &apos;,&apos; after the selector</translation>
    </message>
    <message>
        <source>选择器（控件的类名或 *）</source>
        <translation>a selector such as QPushButton or *</translation>
    </message>
    <message>
        <source>“%1”后面的选择器</source>
        <translation>a selector after &apos;%1&apos;</translation>
    </message>
    <message>
        <source>用来比较的名字或引号里的文字</source>
        <translation>a name or a quoted text to compare with</translation>
    </message>
    <message>
        <source>“]”</source>
        <translation>&apos;]&apos;</translation>
    </message>
    <message>
        <source>属性名</source>
        <translation>a property name such as color</translation>
    </message>
    <message>
        <source>“%1”后面的“:”</source>
        <translation>&apos;:&apos; after %1</translation>
    </message>
    <message>
        <source>“%1”的值后面的“;”或“}”</source>
        <translation>&apos;;&apos; or &apos;}&apos; after the value of %1</translation>
    </message>
    <message>
        <source>“%1”的值</source>
        <translation>a value for %1</translation>
    </message>
    <message>
        <source>“%1”后面的值</source>
        <translation>a value after &apos;%1&apos;</translation>
    </message>
    <message>
        <source>“#”后面的颜色</source>
        <translation>a colour such as #ff8000 after &apos;#&apos;</translation>
    </message>
    <message>
        <source>[StyleSheet] 节里不能用反斜杠。</source>
        <translation>Backslashes are not allowed in [StyleSheet].</translation>
    </message>
    <message>
        <source>[StyleSheet] 节里不能用以 @ 开头的规则。</source>
        <translation>At-rules such as @import are not allowed in [StyleSheet].</translation>
    </message>
    <message>
        <source>[StyleSheet] 节里不能用 qproperty- 设置。</source>
        <translation>qproperty- settings are not allowed in [StyleSheet].</translation>
    </message>
    <message>
        <source>样式表里有一个没有结尾的注释。</source>
        <translation>A comment that never ends.</translation>
    </message>
    <message>
        <source>引号里的文字没有在本行结束。</source>
        <translation>A quoted text that does not end on its line.</translation>
    </message>
    <message>
        <source>汉字等非西文字符只能写在引号或注释里。</source>
        <translation>Characters beyond ASCII may stand only in quotes and comments.</translation>
    </message>
    <message>
        <source>“}”前面没有与它配对的“{”。</source>
        <translation>A &apos;}&apos; without its &apos;{&apos;.</translation>
    </message>
    <message>
        <source>“{”前面没有选择器。</source>
        <translation>A &apos;{&apos; without a selector before it.</translation>
    </message>
    <message>
        <source>规则里面又出现了“{”：规则不能嵌套。</source>
        <translation>A &apos;{&apos; inside a rule: rules do not nest.</translation>
    </message>
    <message>
        <source>“{”没有与它配对的“}”。</source>
        <translation>A &apos;{&apos; without its &apos;}&apos;.</translation>
    </message>
    <message>
        <source>样式表末尾的选择器后面没有 { } 块。</source>
        <translation>A selector without its { } block at the end of the sheet.</translation>
    </message>
    <message>
        <source>“:”后面应有名字；属性的设置要写在 { } 块里。</source>
        <translation>Expected a name after &apos;:&apos;; a setting such as color: red belongs inside a { } block.</translation>
    </message>
    <message>
        <source>“(”必须紧跟在函数名后面，中间不能有空白。</source>
        <translation>A &apos;(&apos; must follow its function&apos;s name with no blank between, as in url(button.png) or rgb(0, 0, 0).</translation>
    </message>
    <message>
        <source>“(”没有与它配对的“)”。</source>
        <translation>A &apos;(&apos; without its &apos;)&apos;.</translation>
    </message>
    <message>
        <source>“(”在%1之前没有与它配对的“)”。</source>
        <translation>A &apos;(&apos; without its &apos;)&apos; before %1.</translation>
    </message>
    <message>
        <source>括号嵌套超过了 %1 层。</source>
        <translation>Parentheses nested more than %1 deep.</translation>
    </message>
    <message>
        <source>%1不能写在函数的括号里。</source>
        <translation>%1 cannot stand inside a function&apos;s parentheses.</translation>
    </message>
    <message>
        <source>“!”后面只能跟 important。</source>
        <translation>Only !important may follow a &apos;!&apos;.</translation>
    </message>
    <message>
        <source>颜色“%1”写得不对：要写成 #rgb、#rrggbb 或 #aarrggbb。</source>
        <translation>Bad colour &quot;%1&quot;: write #rgb, #rrggbb or #aarrggbb.</translation>
    </message>
    <message>
        <source>url( 没有与它配对的“)”。</source>
        <translation>url( without its &apos;)&apos;.</translation>
    </message>
    <message>
        <source>url(...) 里必须正好是一个图片文件名。</source>
        <translation>url(...) must hold one picture name, like url(button.png).</translation>
    </message>
    <message>
        <source>这里应有%1，却是%2。</source>
        <translation>Expected %1, not %2.</translation>
    </message>
    <message>
        <source>文件太大，不会是皮肤文件（%1 字节，最多 %2 字节）。</source>
        <translation>The file is too large for a skin (%1 bytes; at most %2).</translation>
    </message>
    <message>
        <source>文件以字节顺序标记开头；请存成不带该标记的 UTF-8 文本。</source>
        <translation>The file begins with a byte-order mark; save it as UTF-8 without one.</translation>
    </message>
    <message>
        <source>文件中间有一个字节顺序标记。</source>
        <translation>A byte-order mark in the middle of the file.</translation>
    </message>
    <message>
        <source>这一行以回车符加换行符结尾；请存成只用换行符的文件。</source>
        <translation>The line ends in a carriage return and a line feed (Windows line endings); save the file with plain line feeds.</translation>
    </message>
    <message>
        <source>行中有一个不在行尾的回车符。</source>
        <translation>A carriage return that does not end the line.</translation>
    </message>
    <message>
        <source>文件里有二进制数据或不是 UTF-8 的文字（字节 0x%1）。</source>
        <translation>The file holds binary data or text that is not UTF-8 (byte 0x%1).</translation>
    </message>
    <message>
        <source>文件里有二进制数据（控制字符 0x%1）。</source>
        <translation>The file holds binary data (control character 0x%1).</translation>
    </message>
    <message>
        <source>文件是空的。</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>这不是皮肤文件：里面没有写明 Format 的 [Skin] 节。</source>
        <translation>This is not a skin file: it has no [Skin] section with its Format.</translation>
    </message>
    <message>
        <source>这不是皮肤文件：皮肤文件必须以 [Skin] 节开头。</source>
        <translation>This is not a skin file: it must begin with the [Skin] section.</translation>
    </message>
    <message>
        <source>节的标题“%1”写得不对。</source>
        <translation>Bad section header &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[Skin] 节必须以 Format = %1 开头。</source>
        <translation>The [Skin] section must begin with Format = %1.</translation>
    </message>
    <message>
        <source>Format 必须是整数，而不是“%1”。</source>
        <translation>Format must be a whole number, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>这个文件是给更新版本的程序用的（格式 %1；本程序读的是格式 %2）。</source>
        <translation>The file is made for a newer version of the program (format %1; this program reads format %2).</translation>
    </message>
    <message>
        <source>没有 [%1] 这样的节。</source>
        <translation>Unknown section [%1].</translation>
    </message>
    <message>
        <source>[%1] 节出现了两次（第一次在第 %2 行）。</source>
        <translation>Section [%1] appears twice (first at line %2).</translation>
    </message>
    <message>
        <source>这里应是 [节名]、“键 = 值”或注释，而不是“%1”。</source>
        <translation>Expected a [Section], a Key = Value line or a comment, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>键名“%1”写得不对。</source>
        <translation>Bad key name &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[%2] 节里没有“%1”这个键。</source>
        <translation>Unknown key &quot;%1&quot; in section [%2].</translation>
    </message>
    <message>
        <source>[%2] 节的 %1 设了两次。</source>
        <translation>Key %1 in section [%2] is set twice.</translation>
    </message>
    <message>
        <source>[%2] 节 %1 的颜色“%3”写得不对：颜色要写成 #RRGGBB。</source>
        <translation>Bad colour &quot;%3&quot; for %1 in section [%2]: write a colour as #RRGGBB.</translation>
    </message>
    <message>
        <source>[%2] 节 %1 的填充“%3”写得不对：要写成 #RRGGBB、gradient(#RRGGBB, #RRGGBB) 或 hgradient(...)。</source>
        <translation>Bad fill &quot;%3&quot; for %1 in section [%2]: write #RRGGBB, gradient(#RRGGBB, #RRGGBB) or hgradient(...).</translation>
    </message>
    <message>
        <source>[%2] 节 %1 的渐变缺少右括号。</source>
        <translation>The gradient for %1 in section [%2] lacks its closing parenthesis.</translation>
    </message>
    <message>
        <source>渐变要有 %3 到 %4 种颜色，[%2] 节的 %1 却有 %5 种。</source>
        <translation>A gradient takes %3 to %4 colours, not %5 (%1 in section [%2]).</translation>
    </message>
    <message>
        <source>[%2] 节的 %1 必须是 %3 到 %4 之间的整数，而不是“%5”。</source>
        <translation>%1 in section [%2] must be a whole number from %3 to %4, not &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>[%2] 节的 %1 必须有 %3 到 %4 个字符。</source>
        <translation>%1 in section [%2] must be %3 to %4 characters long.</translation>
    </message>
    <message>
        <source>url(%1) 必须是皮肤所在文件夹里的一个图片文件名。</source>
        <translation>url(%1) must name a picture in the skin&apos;s own folder, like url(button.png).</translation>
    </message>
    <message>
        <source>缺少 [%1] 节。</source>
        <translation>The section [%1] is missing.</translation>
    </message>
    <message>
        <source>[%2] 节缺少 %1。</source>
        <translation>The key %1 is missing from section [%2].</translation>
    </message>
    <message>
        <source>它用到的图片“%1”读不出大小，不是能用的图片。</source>
        <translation>The picture &quot;%1&quot; it names has no size that can be read: it is not a picture that can be used.</translation>
    </message>
    <message>
        <source>它用到的图片“%1”有 %2×%3 像素，超过了每张图片最多 %4×%4 像素。</source>
        <translation>The picture &quot;%1&quot; it names has %2×%3 pixels, more than the %4×%4 a picture may have.</translation>
    </message>
    <message>
        <source>它用到的图片合起来解码后超过了一个皮肤最多 %1 MB。</source>
        <translation>The pictures it names take more than the %1 MB a skin&apos;s pictures may take together once decoded.</translation>
    </message>
    <message>
        <source>无法读取皮肤文件“%1”（%2）。</source>
        <translation>The skin file &quot;%1&quot; cannot be read (%2).</translation>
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
    <name>TTargetDialog</name>
    <message>
        <source>目标点数</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>要算成的数（%1 到 %2）：</source>
        <translation>Number to make (%1 to %2):</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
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
    <message>
        <source>答案错误，请校对！

计算结果为：%1，要算成 %2 ！</source>
        <translation>Wrong answer, check it again!

It comes to %1, not %2.</translation>
    </message>
</context>
<context>
    <name>zumeko-cli</name>
    <message>
        <source>，</source>
        <translation>, </translation>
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
        <source>计算用时：%1 秒</source>
        <translation>Time: %1 s</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME 和 HOME 都没有指明文件夹，所以没有成绩记录。</source>
        <translation>neither XDG_DATA_HOME nor HOME names a folder, so there are no records.</translation>
    </message>
    <message>
        <source>成绩记录文件 %1 是较新版本的 Zumeko 写的（格式 %2），本程序不改动它，现在玩的局不会保存。</source>
        <translation>the records file %1 was written by a newer Zumeko (format %2); it is left untouched and the rounds played now are not kept.</translation>
    </message>
    <message>
        <source>成绩记录文件 %1 是较新版本的 Zumeko 写的（格式 %2），本程序不改动它，只显示其中能读懂的部分。</source>
        <translation>the records file %1 was written by a newer Zumeko (format %2); it is left untouched and only what this version understands is shown.</translation>
    </message>
    <message>
        <source>无法使用 %1 中的成绩记录（%2），现在玩的局不会保存。</source>
        <translation>the records in %1 cannot be used (%2); the rounds played now are not kept.</translation>
    </message>
    <message>
        <source>无法使用 %1 中的成绩记录（%2）。</source>
        <translation>the records in %1 cannot be used (%2).</translation>
    </message>
    <message>
        <source>打印 EXPR 的精确值：一个整数，或最简的 p/q，符号在 p 上。输入有误时在标准错误
上打印原因，退出码为 2。不给 EXPR 时，每行读一个算式，打印它的值或
&quot;error: 原因&quot;（有一行出错则退出码为 2）。算式按游戏读入的方式读：记号之间的
空白不计，全角的数字、运算符和括号以及 × ÷ 都可以用。</source>
        <translation>Prints the exact value of EXPR: a whole number, or p/q in lowest terms with the sign
on p. On an input error prints the reason on standard error and exits 2. Without EXPR,
reads one expression per line and prints its value or &quot;error: REASON&quot; (exit 2 if any
line failed). Entries are read as the game reads them: blanks between tokens are
ignored, full-width digits, operators and parentheses and the signs × ÷ are accepted.</translation>
    </message>
    <message>
        <source>像“发牌”按钮那样发一手牌：随机数以当天的毫秒时刻为种子，每种花色一张，一直
重发到这手牌有解为止。给出 MS 时，第一次发牌时钟读数为 MS，每重发一次多一毫秒，
所以同样的 MS 总是发同样的牌。难度不是 any（默认）时，一直重发到这手牌也落在
该难度内（见 rate）。
打印牌、点数和求解器的算式；给出难度时还打印这手牌的评级。</source>
        <translation>Deals one hand as the deal button does: the generator is seeded with the time of day
in milliseconds, one card per suit, again until the hand has a solution. With MS the
clock reads MS at the first deal and one millisecond more at each repeat, so the same
MS always deals the same hand. With a difficulty other than any (the default), deals
again until the hand is also rated in that band (see rate).
Prints the cards, their values and the solver&apos;s expression, and with a band the
hand&apos;s rating.</translation>
    </message>
    <message>
        <source>用法：%1</source>
        <translation>usage: %1</translation>
    </message>
    <message>
        <source>终端里的 24 点游戏，用的是游戏自己的求解器和判定。</source>
        <translation>The game of 24 in the terminal, over the game&apos;s own solver and judge.</translation>
    </message>
    <message>
        <source>命令：</source>
        <translation>commands:</translation>
    </message>
    <message>
        <source>没有 &apos;%1&apos; 这个命令（试试 &apos;zumeko-cli --help&apos;）</source>
        <translation>unknown command &apos;%1&apos; (try &apos;zumeko-cli --help&apos;)</translation>
    </message>
    <message>
        <source>只接受一个命令，而不是 %1 个</source>
        <translation>takes one command, not %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 不是整数</source>
        <translation>&apos;%1&apos; is not a whole number</translation>
    </message>
    <message>
        <source>需要四个牌的点数，却有 %1 个</source>
        <translation>expected four card values, got %1</translation>
    </message>
    <message>
        <source>没有给出命令（试试 &apos;zumeko-cli --help&apos;）</source>
        <translation>no command given (try &apos;zumeko-cli --help&apos;)</translation>
    </message>
    <message>
        <source>--lang 需要一个值：zh 或 en</source>
        <translation>--lang needs a value: zh or en</translation>
    </message>
    <message>
        <source>--lang 的值是 zh 或 en，不是 &apos;%1&apos;</source>
        <translation>--lang takes zh or en, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--steps 的值是 1、2 或 3，不是 &apos;%1&apos;</source>
        <translation>--steps takes 1, 2 or 3, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 需要一个值</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>没有 &apos;%1&apos; 这个选项</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--difficulty 的值是 any、easy、medium 或 hard，不是 &apos;%1&apos;</source>
        <translation>--difficulty takes any, easy, medium or hard, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>需要牌的点数和一个算式</source>
        <translation>needs the card values and an entry</translation>
    </message>
    <message>
        <source>--time 的值是从午夜起的毫秒数，0 到 %1，不是 &apos;%2&apos;</source>
        <translation>--time takes milliseconds since midnight, 0 to %1, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>没有 &apos;%1&apos; 这个参数</source>
        <translation>unknown argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>这一行超过了 %1 MiB</source>
        <translation>the line is longer than %1 MiB</translation>
    </message>
    <message>
        <source>打印求解器为一手牌找到的算式</source>
        <translation>prints the solver&apos;s expression for a hand</translation>
    </message>
    <message>
        <source>打印一个算式的精确值</source>
        <translation>prints the exact value of an expression</translation>
    </message>
    <message>
        <source>像游戏那样判定一个答案</source>
        <translation>judges an answer as the game does</translation>
    </message>
    <message>
        <source>打印游戏对算式 EXPR 和点数 A..D 给出的提示：先是标题，然后是一行消息。答案正确
时退出码为 0，否则为 1；EXPR 为空时在标准错误上说明，退出码为 2。
不给参数时，从标准输入每行读点数和算式（&quot;A,B,C,D EXPR&quot;），每行打印
&quot;A B C D -&gt; 标题 消息&quot;（有一个答案不对则退出码为 1，有一行出错则为 2）。</source>
        <translation>Prints the notice the game shows for the entry EXPR against the card values A..D:
the title, then the message on one line. Exit 0 when the answer is right, 1
otherwise; an empty EXPR is reported on standard error, with exit 2.
Without arguments, reads the values and an entry from each line of standard input
(&quot;A,B,C,D EXPR&quot;) and prints &quot;A B C D -&gt; TITLE MESSAGE&quot; (exit 1 if an answer is not
right, 2 if a line has an error).</translation>
    </message>
    <message>
        <source>像“开始发牌”按钮那样发一手牌</source>
        <translation>deals a hand as the deal button does</translation>
    </message>
    <message>
        <source>列出一手牌的所有不同解法</source>
        <translation>lists every distinct solution of a hand</translation>
    </message>
    <message>
        <source>打印用 + - * / 和括号把这些点数算成 N（不给时为 24）的所有不同算法，每个点数
用一次：每行一个，按字节顺序，最后是个数；没有解时只打印“无解”。有解时退出码
为 0，没有为 1。只是写法不同的同一种算法（交换或重组加数、因数，a-(b-c) 与
a-b+c 等）只算一次。
不给点数时，每行读一手牌，打印它的点数和个数（或“无解”）。</source>
        <translation>Prints every distinct way to make N (24 unless given) from the values with + - * /
and parentheses, each value used once: one per line, in byte order, then the count;
only &quot;no solution&quot; when there is none. Exit 0 when there is one, 1 when not. Ways
that are the same calculation written differently (terms or factors swapped or
regrouped, a-(b-c) and a-b+c, ...) count once.
Without values, reads one hand per line and prints its values and the count (or &quot;no
solution&quot;).</translation>
    </message>
    <message>
        <source>评定一手牌有多难</source>
        <translation>rates how hard a hand is</translation>
    </message>
    <message>
        <source>打印这手牌有多难：难度（easy、medium 或 hard）和 0 到 100 的分数，例如
&quot;hard 95&quot;；算不出 24 时打印“无解”，退出码为 1。评级按玩家的解题用时拟合：
每种不同解法按最省事的算法计代价（乘积、除法、减法、分数、最后一步是加法、
不能整除目标的中间结果），几种解法合起来看，不同的点数越少越容易。不给点数时，
每行读一手牌，每手打印 &quot;A B C D -&gt; BAND SCORE&quot;。</source>
        <translation>Prints how hard the hand is: its band (easy, medium or hard) and its score from 0 to
100, such as &quot;hard 95&quot;; &quot;no solution&quot; and exit 1 when it cannot make 24. The
rating is fitted on players&apos; solving times: each distinct solution costs its easiest
order of working (products, divisions, subtractions, fractions, a sum as the last
step, steps that do not divide the target), the solutions count together, and fewer
different values make a hand easier. Without values, reads one hand per line and
prints &quot;A B C D -&gt; BAND SCORE&quot; for each.</translation>
    </message>
    <message>
        <source>打印一手牌最简单解法的前几步</source>
        <translation>prints the first steps of a hand&apos;s easiest solution</translation>
    </message>
    <message>
        <source>打印这手牌最简单解法的前 N 步（1 到 3；不给时为 1），每行一步，例如
&quot;8 / 3 = 8/3&quot;；没有解时打印“无解”，退出码为 1。不给点数时，每行读
一手牌，打印 &quot;A B C D -&gt; STEP; STEP; STEP&quot;（N 步，不给时为 3）。</source>
        <translation>Prints the first N steps (1 to 3; 1 unless given) of the hand&apos;s easiest solution, one
per line, such as &quot;8 / 3 = 8/3&quot;; &quot;no solution&quot; and exit 1 when there is none.
Without values, reads one hand per line and prints &quot;A B C D -&gt; STEP; STEP; STEP&quot;
(N steps, 3 unless given).</translation>
    </message>
    <message>
        <source>统计没有解的牌和各难度的牌</source>
        <translation>counts the hands without a solution and the hands of each band</translation>
    </message>
    <message>
        <source>在终端里玩 24 点</source>
        <translation>plays the game of 24 in the terminal</translation>
    </message>
    <message>
        <source>打印成绩记录的汇总</source>
        <translation>prints the summary of the records</translation>
    </message>
    <message>
        <source>&apos;zumeko-cli help COMMAND&apos; 或 &apos;zumeko-cli COMMAND --help&apos; 说明一个命令；
&apos;zumeko-cli --version&apos; 打印版本。读标准输入的命令都拒绝长于 1 MiB 的行。
&apos;--lang zh|en&apos; 写在命令行的任何位置，选择所有显示文字的语言（默认用桌面的语言）。</source>
        <translation>&apos;zumeko-cli help COMMAND&apos; or &apos;zumeko-cli COMMAND --help&apos; explains one command;
&apos;zumeko-cli --version&apos; prints the version. Every command that reads standard input
refuses a line longer than 1 MiB. &apos;--lang zh|en&apos;, anywhere on the line, chooses the
language of every text shown (by default the desktop&apos;s).</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>中等</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>评为%1的点数组合：%2 种（有解的共 %3 种）</source>
        <translation>multisets rated %1: %2 of %3</translation>
    </message>
    <message>
        <source>牌：%1</source>
        <translation>Cards: %1</translation>
    </message>
    <message>
        <source>解法：%1</source>
        <translation>Solution: %1</translation>
    </message>
    <message>
        <source>发牌次数：%1</source>
        <translation>Draws: %1</translation>
    </message>
    <message>
        <source>评级：%1</source>
        <translation>Rating: %1</translation>
    </message>
    <message>
        <source>共 1 种不同解法</source>
        <translation>1 distinct solution</translation>
    </message>
    <message>
        <source>共 %1 种不同解法</source>
        <translation>%1 distinct solutions</translation>
    </message>
    <message>
        <source>恰好只有一种不同解法的点数组合：%1 种（共 %2 种）</source>
        <translation>multisets with exactly one distinct solution: %1 of %2</translation>
    </message>
    <message>
        <source>不同解法最多的点数组合：%2（%1 种）</source>
        <translation>most distinct solutions: %1, for %2</translation>
    </message>
    <message>
        <source>没有解的点数组合：%1 种（共 %2 种）</source>
        <translation>multisets without a solution: %1 of %2</translation>
    </message>
    <message>
        <source>没有解的抽法：%1 种（共 %2 种）</source>
        <translation>draws without a solution: %1 of %2</translation>
    </message>
    <message>
        <source>无解</source>
        <translation>no solution</translation>
    </message>
    <message>
        <source>--jqk 的值是 10 或 11-13，不是 &apos;%1&apos;</source>
        <translation>--jqk takes 10 or 11-13, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--target 的值是 %1 到 %2 的整数，不是 &apos;%3&apos;</source>
        <translation>--target takes a whole number from %1 to %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--power 的值是 on 或 off，不是 &apos;%1&apos;</source>
        <translation>--power takes on or off, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>点数太多：一手牌是四个点数，却有 %1 个</source>
        <translation>too many values: a hand is four values, not %1</translation>
    </message>
    <message>
        <source>牌的点数是 1 到 %1，不是 %2</source>
        <translation>card values are 1 to %1, not %2</translation>
    </message>
    <message>
        <source>按给出的顺序打印求解器为这四个点数找到的算式，没有解时打印“无解”；找到时
退出码为 0，找不到为 1。点数是游戏按规则发的牌，1 到 10（--jqk 11-13 时 1 到 13），
所以打印的每个算式 eval 和 check 都接受。
不给点数时，从标准输入每行读一手牌（四个点数，用空白或逗号隔开），每手牌打印
一行 &quot;A B C D -&gt; 算式&quot;（没有解时为“无解”，退出码则为 1；不是一手牌的行打印
&quot;error: 原因&quot;，退出码则为 2）。</source>
        <translation>Prints the solver&apos;s expression for the card values in this order, or &quot;no solution&quot;
when there is none; exit 0 when found, 1 when not. The values are those the game
deals under the rules, 1 to 10 (1 to 13 with --jqk 11-13), so every expression
printed is one that eval and check accept.
Without values, reads one hand per line from standard input (four values separated
by blanks or commas) and prints &quot;A B C D -&gt; EXPRESSION&quot; for each (&quot;no solution&quot;, and
exit 1, for a hand without one; &quot;error: REASON&quot;, and exit 2, for a line that is not a
hand).</translation>
    </message>
    <message>
        <source>统计没有解的牌：在规则允许的四个点数的所有组合里（1..10 有 715 种，1..13 有
1,820 种），以及四张牌点数的 28,561 种等可能抽法里；
再统计有解的组合在各难度中各有多少（见 rate）。
--distinct 再加上恰好只有一种不同解法的组合数，以及解法最多的组合。</source>
        <translation>Counts the hands without a solution: among the multisets of four values the rules
allow (715 of 1..10, 1,820 of 1..13), and among the 28,561 equally likely draws of
four ranks, then how many of the solvable multisets each band holds (see rate).
--distinct adds how many multisets have exactly one distinct solution and which
have the most.</translation>
    </message>
    <message>
        <source>RULES 是游戏的规则，发牌、求解、评级、提示、判定和列出解法都按它来：
  --jqk 10|11-13    J Q K 算 10（默认），或算 11、12、13（点数于是为 1 到 13）
  --target N        要算成的数，1 到 100（默认 24）
  --power on|off    是否允许乘方 ^（默认 on；eval 只接受这一个）</source>
        <translation>RULES are the rules of the game, which dealing, solving, rating, hints, checking
and listing solutions all follow:
  --jqk 10|11-13    J Q K count 10 (the default), or 11, 12 and 13 (values 1 to 13)
  --target N        the number to make, 1 to 100 (24 by default)
  --power on|off    whether powers ^ are allowed (on by default; eval takes only this)</translation>
    </message>
    <message>
        <source>本局：%1</source>
        <translation>This hand: %1</translation>
    </message>
    <message>
        <source>算%1点：用 %2 和括号把四个点数算成 %1，每个点数只用一次。
输入 h 看提示（先是第一步，再是下一步，最后是整个答案），? 查看答案，
空行重新发牌，q 或输入结束时退出。
</source>
        <translation>The game of %1: make %1 from the four values with %2 and parentheses,
each value used once. &apos;h&apos; gives a hint (the first step, the next, then the
whole solution), &apos;?&apos; shows the solution, an empty line deals again, &apos;q&apos; or
end of input quits.
</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME 和 HOME 都没有指明文件夹，现在玩的局不会保存。</source>
        <translation>neither XDG_DATA_HOME nor HOME names a folder, so the rounds played now are not kept.</translation>
    </message>
    <message>
        <source>打印当天的每日一题</source>
        <translation>print the day&apos;s daily hands</translation>
    </message>
    <message>
        <source>打印某一天（不给时为本地的今天）的五手每日一题，每行一手：牌、点数和评级。
两手简单、两手中等、一手困难，按默认规则；同一天在每台机器上、每种语言和
时区里都一样（见 docs/daily.md）。&apos;zumeko-cli play --daily&apos; 玩今天的五手。</source>
        <translation>Prints the five daily hands of a date (today&apos;s local date when none is given), one a
line: the cards, the values and the rating. Two easy, two medium and one hard, under
the default rules; the same for a date on every machine, in every language and time
zone (see docs/daily.md). &apos;zumeko-cli play --daily&apos; plays today&apos;s five.</translation>
    </message>
    <message>
        <source>在终端里玩 24 点：每局发一手牌（按给出的难度，同 deal）并显示出来；输入答案，
游戏会判定并给出到此的用时，计时一直走到答对为止，答对后发下一手牌；&apos;h&apos; 看
提示（先是第一步，再是前两步，然后是整个解法），&apos;?&apos; 看提示所指向的解法，空行
重新发牌。&apos;q&apos; 或输入结束则退出。每局结束时（下一次发牌时或退出时）都记入成绩
记录（见 records）；--no-record 什么都不记。
--daily 玩今天的五手每日一题，最后打印可以分享的一行；每手每天只记第一次。
--practice 发成绩记录里没解出、看过提示或答案、或用时超过自己中位数两倍的牌，
按 1、3、7 天的间隔再发，不同的两天都独立解出后不再发；没有时照常发牌。
--challenge SECONDS 限时挑战：答对一手得一分并立刻发下一手，空行跳过，不能看
提示或答案；时间到或退出时打印成绩，最后一行是 &apos;score: N&apos;。</source>
        <translation>Plays the game of 24 in the terminal: each round deals a hand (in the band given,
as deal does) and shows it; type an answer to have it judged with the time so far
(the clock runs until the right answer, which deals the next hand), &apos;h&apos; for a
hint (the first step, then the first two, then the whole solution), &apos;?&apos; for the
solution the hints lead to, an empty line to deal again. &apos;q&apos; or end of input
quits. Every round is kept in the records (see records) when it ends, at the next
deal or at the end; --no-record keeps nothing.
--daily plays today&apos;s five daily hands and ends on a line to share; each hand counts
once a day, its first play. --practice deals the hands of the records that were
missed, peeked at, hinted or took more than twice your median time, again after 1, 3
and 7 days, until solved unaided on two different days; without any it deals as
usual. --challenge SECONDS is a timed challenge: a right answer scores a point and
deals the next hand at once, an empty line skips, no hints or solutions; at the end
of the time or on quitting it prints the results, the last line &apos;score: N&apos;.</translation>
    </message>
    <message>
        <source>--daily、--practice 和 --challenge 只能选一个</source>
        <translation>choose only one of --daily, --practice and --challenge</translation>
    </message>
    <message>
        <source>--challenge 的值是 1 到 %1 秒，不是 &apos;%2&apos;</source>
        <translation>--challenge takes 1 to %1 seconds, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>剩余时间：%1，得分：%2</source>
        <translation>Time left: %1, score: %2</translation>
    </message>
    <message>
        <source>每日一题 %1：第 %2/%3 手（重玩，不计）</source>
        <translation>Daily hands %1: hand %2/%3 (a replay, not counted)</translation>
    </message>
    <message>
        <source>每日一题 %1：第 %2/%3 手</source>
        <translation>Daily hands %1: hand %2/%3</translation>
    </message>
    <message>
        <source>没有要练习的错题，照常发牌</source>
        <translation>No missed hands to practise: dealing as usual</translation>
    </message>
    <message>
        <source>今天的错题都练完了，照常发牌</source>
        <translation>Today&apos;s practice is done: dealing as usual</translation>
    </message>
    <message>
        <source>错题练习：还有 %1 手</source>
        <translation>Practice: %1 hands left</translation>
    </message>
    <message>
        <source>挑战结束</source>
        <translation>The challenge is over</translation>
    </message>
    <message>
        <source>这个设置的最好成绩：%1</source>
        <translation>Best with these settings: %1</translation>
    </message>
    <message>
        <source>名次：%1 / %2</source>
        <translation>Rank: %1 of %2</translation>
    </message>
    <message>
        <source>解出 %1 手：</source>
        <translation>Solved %1:</translation>
    </message>
    <message>
        <source>没解出 %1 手：</source>
        <translation>Missed %1:</translation>
    </message>
    <message>
        <source>限时挑战中不能看提示或答案</source>
        <translation>No hints or solutions in a timed challenge</translation>
    </message>
    <message>
        <source>--date 的值是 1970-01-01 到 9999-12-31 之间的日期，不是 &apos;%1&apos;</source>
        <translation>--date takes a date from 1970-01-01 to 9999-12-31, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>牌：%1；点数：%2；评级：%3</source>
        <translation>Cards: %1; values: %2; rating: %3</translation>
    </message>
    <message>
        <source>成绩记录文件 %1 已损坏（%2），已改名为 %3 保存；能读出的 %4 局已存入新的记录文件。</source>
        <translation>the records file %1 is damaged (%2); it was kept as %3, and the %4 rounds that could be read are in a new records file.</translation>
    </message>
    <message>
        <source>成绩记录文件 %1 已损坏，但无法改名保存（%2），文件原样留着；成绩不会保存。</source>
        <translation>the records file %1 is damaged, but it could not be set aside (%2), so it is left as it is; rounds are not kept.</translation>
    </message>
    <message>
        <source>成绩记录的日志文件 %1 没有对应的记录文件，已改名为 %2 保存。</source>
        <translation>the records journal %1 had no records file beside it; it was kept as %2.</translation>
    </message>
    <message>
        <source>成绩记录文件 %1 正被另一个程序占用；成绩先记在内存里，等它空出来再写入，最迟在退出时。</source>
        <translation>the records file %1 is held by another program; rounds are kept in memory and written when it is free, at the latest at the end.</translation>
    </message>
    <message>
        <source>有 %1 局无法保存到 %2（%3）。</source>
        <translation>%1 round(s) could not be kept in %2 (%3).</translation>
    </message>
    <message>
        <source>旧的成绩记录 %1 已导入 %2 局，另有 %3 行已损坏、无法读取；原文件已改名为 %4 保存。</source>
        <translation>%2 rounds were imported from the old records %1; %3 damaged line(s) could not be read; the old file was kept as %4.</translation>
    </message>
    <message>
        <source>旧的成绩记录 %1 无法导入（%2），已改名为 %3 保存。</source>
        <translation>the old records %1 cannot be imported (%2); the file was kept as %3.</translation>
    </message>
    <message>
        <source>旧的成绩记录 %1 无法导入（%2），文件原样留着。</source>
        <translation>the old records %1 cannot be imported (%2); the file is left as it is.</translation>
    </message>
    <message>
        <source>以 &apos;key: value&apos; 行打印 $XDG_DATA_HOME/zumeko/records.sqlite3（默认在
~/.local/share/zumeko/）中所记各局的汇总：rounds（局数）、solved（解出）、
unaided（没有看解法或提示就解出）、skipped（发了牌却什么也没试）、unaided 的
最快和中位用时（秒，一位小数，没有时为 &apos;-&apos;），以及连续 unaided 的局数和最长连续
局数。各难度接着各有同样的几行，键前加难度名（&apos;easy rounds: 3&apos;）；没有局的一组
只打印它的 rounds 行。--csv 打印表头和每局一行，--json 每局一行 JSON。文件的
问题在标准错误上说明。
模式的数字最后打印：challenges（结束的限时挑战数）、challenge best、challenge recent
（最近 10 次的得分）、daily days（玩过每日一题的天数）、daily streak、daily today
（今天五手的 ●○·）、practice hands（错题练习的牌数）、practice due（今天该练的）、
practice solves（离开列表路上的独立解出次数）。</source>
        <translation>Prints the summary of the rounds kept in $XDG_DATA_HOME/zumeko/records.sqlite3
(~/.local/share/zumeko/ by default) as &apos;key: value&apos; lines: rounds, solved, unaided
(solved without a peek or a hint), skipped (dealt, nothing tried), the best and the
median unaided time (seconds with one decimal, &apos;-&apos; when none), and the unaided rounds
in a row and the longest such run. The same lines follow for each band, the band&apos;s
name before each key (&apos;easy rounds: 3&apos;); a set without rounds prints only its rounds
line. --csv prints a header and one line per round, --json one JSON object per round
per line. Problems with the file are told on standard error.
The modes&apos; figures come last: challenges (timed challenges ended), challenge best,
challenge recent (the last 10 scores), daily days (dates with daily hands played),
daily streak, daily today (today&apos;s five as ●○·), practice hands (hands to practise),
practice due (due today) and practice solves (unaided solves on their way off the list).</translation>
    </message>
</context>
</TS>
