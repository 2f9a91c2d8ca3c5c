<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>CardPlay</name>
    <message>
        <source>不能除以 0。</source>
        <translation>不能除以 0。</translation>
    </message>
    <message>
        <source>0 不能取负数次方。</source>
        <translation>0 不能取负数次方。</translation>
    </message>
    <message>
        <source>乘方的指数必须是整数。</source>
        <translation>乘方的指数必须是整数。</translation>
    </message>
    <message>
        <source>结果太大，算不出来。</source>
        <translation>结果太大，算不出来。</translation>
    </message>
    <message>
        <source>本局的规则不用 ^。</source>
        <translation>本局的规则不用 ^。</translation>
    </message>
    <message>
        <source>这两张牌不能这样算。</source>
        <translation>这两张牌不能这样算。</translation>
    </message>
    <message>
        <source>不能这样算</source>
        <translation>不能这样算</translation>
    </message>
    <message>
        <source>撤销了一步</source>
        <translation>撤销了一步</translation>
    </message>
    <message>
        <source>四张牌已还原</source>
        <translation>四张牌已还原</translation>
    </message>
    <message>
        <source>运算符</source>
        <translation>运算符</translation>
    </message>
    <message>
        <source>%1上算出的值</source>
        <translation>%1上算出的值</translation>
    </message>
    <message>
        <source>已用</source>
        <translation>已用</translation>
    </message>
    <message>
        <source>算出 %1</source>
        <translation>算出 %1</translation>
    </message>
    <message>
        <source>已选中</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>，</source>
        <translation>，</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>梅花 %1</source>
        <translation>梅花 %1</translation>
    </message>
    <message>
        <source>方块 %1</source>
        <translation>方块 %1</translation>
    </message>
    <message>
        <source>红桃 %1</source>
        <translation>红桃 %1</translation>
    </message>
    <message>
        <source>黑桃 %1</source>
        <translation>黑桃 %1</translation>
    </message>
    <message>
        <source>牌背</source>
        <translation>牌背</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>用法：zumeko [选项]</source>
        <translation>用法：zumeko [选项]</translation>
    </message>
    <message>
        <source>算24点的纸牌游戏，还有扑克算命和六种皮肤。zumeko-cli(6) 在终端里玩、求解和检查牌局。</source>
        <translation>算24点的纸牌游戏，还有扑克算命和六种皮肤。zumeko-cli(6) 在终端里玩、求解和检查牌局。</translation>
    </message>
    <message>
        <source>选项：</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>显示这段说明，然后退出。</source>
        <translation>显示这段说明，然后退出。</translation>
    </message>
    <message>
        <source>显示版本号，然后退出。</source>
        <translation>显示版本号，然后退出。</translation>
    </message>
    <message>
        <source>窗口的语言：zh（中文）或 en（英文）。不给时，桌面的语言是英文就用英文，否则用中文。</source>
        <translation>窗口的语言：zh（中文）或 en（英文）。不给时，桌面的语言是英文就用英文，否则用中文。</translation>
    </message>
    <message>
        <source>每个 Qt 程序都接受的选项（例如 -platform）也可以用。</source>
        <translation>每个 Qt 程序都接受的选项（例如 -platform）也可以用。</translation>
    </message>
    <message>
        <source>zumeko：--lang 只接受 zh 或 en，不接受“%1”。</source>
        <translation>zumeko：--lang 只接受 zh 或 en，不接受“%1”。</translation>
    </message>
</context>
<context>
    <name>EntryFault</name>
    <message>
        <source>表达式是空的</source>
        <translation>表达式是空的</translation>
    </message>
    <message>
        <source>第 %1 个字符不是有效的 UTF-8</source>
        <translation>第 %1 个字符不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>第 %1 个字符 %2 不能用在算式里</source>
        <translation>第 %1 个字符 %2 不能用在算式里</translation>
    </message>
    <message>
        <source>第 %1 个字符（字节 %2）不能用在算式里</source>
        <translation>第 %1 个字符（字节 %2）不能用在算式里</translation>
    </message>
    <message>
        <source>第 %1 个字符前的空白把一个数拆开了</source>
        <translation>第 %1 个字符前的空白把一个数拆开了</translation>
    </message>
    <message>
        <source>第 %1 个字符处，&apos;)&apos; 后面不能直接跟数字</source>
        <translation>第 %1 个字符处，&apos;)&apos; 后面不能直接跟数字</translation>
    </message>
    <message>
        <source>表达式以运算符 &apos;%1&apos; 开头（没有正负号，运算符只能写在两个数之间）</source>
        <translation>表达式以运算符 &apos;%1&apos; 开头（没有正负号，运算符只能写在两个数之间）</translation>
    </message>
    <message>
        <source>第 %2 个字符处的运算符 &apos;%1&apos; 紧跟在 &apos;(&apos; 后面（没有正负号）</source>
        <translation>第 %2 个字符处的运算符 &apos;%1&apos; 紧跟在 &apos;(&apos; 后面（没有正负号）</translation>
    </message>
    <message>
        <source>第 %1 个字符处连着两个运算符</source>
        <translation>第 %1 个字符处连着两个运算符</translation>
    </message>
    <message>
        <source>第 %1 个字符 &apos;(&apos; 前面需要一个运算符</source>
        <translation>第 %1 个字符 &apos;(&apos; 前面需要一个运算符</translation>
    </message>
    <message>
        <source>第 %1 个字符 &apos;)&apos; 没有对应的 &apos;(&apos;</source>
        <translation>第 %1 个字符 &apos;)&apos; 没有对应的 &apos;(&apos;</translation>
    </message>
    <message>
        <source>第 %1 个字符处的括号是空的</source>
        <translation>第 %1 个字符处的括号是空的</translation>
    </message>
    <message>
        <source>第 %2 个字符前的运算符 &apos;%1&apos; 后面没有数字</source>
        <translation>第 %2 个字符前的运算符 &apos;%1&apos; 后面没有数字</translation>
    </message>
    <message>
        <source>表达式以运算符 &apos;%1&apos; 结尾</source>
        <translation>表达式以运算符 &apos;%1&apos; 结尾</translation>
    </message>
    <message>
        <source>表达式以 &apos;(&apos; 结尾</source>
        <translation>表达式以 &apos;(&apos; 结尾</translation>
    </message>
    <message>
        <source>有一个 &apos;(&apos; 没有闭合</source>
        <translation>有一个 &apos;(&apos; 没有闭合</translation>
    </message>
    <message>
        <source>有 %1 个 &apos;(&apos; 没有闭合</source>
        <translation>有 %1 个 &apos;(&apos; 没有闭合</translation>
    </message>
    <message>
        <source>第 %1 个字符起的数太大</source>
        <translation>第 %1 个字符起的数太大</translation>
    </message>
    <message>
        <source>除数为零</source>
        <translation>除数为零</translation>
    </message>
    <message>
        <source>除数为零（0 的负数次幂）</source>
        <translation>除数为零（0 的负数次幂）</translation>
    </message>
    <message>
        <source>指数 %1 不是整数</source>
        <translation>指数 %1 不是整数</translation>
    </message>
    <message>
        <source>第 %1 个字符处的 &apos;^&apos;：现在的规则不允许乘方</source>
        <translation>第 %1 个字符处的 &apos;^&apos;：现在的规则不允许乘方</translation>
    </message>
    <message>
        <source>有一个值超出了 64 位分数的范围</source>
        <translation>有一个值超出了 64 位分数的范围</translation>
    </message>
</context>
<context>
    <name>FortuneTexts</name>
    <message>
        <source>草花A，她/他的身高较低噢，中等偏下！</source>
        <translation>草花A，她/他的身高较低噢，中等偏下！</translation>
    </message>
    <message>
        <source>草花2，她/他的相貌不怎么样噢，只能勉强接受！</source>
        <translation>草花2，她/他的相貌不怎么样噢，只能勉强接受！</translation>
    </message>
    <message>
        <source>草花3，她/他的心地有点黑噢，注意一点！</source>
        <translation>草花3，她/他的心地有点黑噢，注意一点！</translation>
    </message>
    <message>
        <source>草花4，她/他的事业很一般噢，中等偏下！</source>
        <translation>草花4，她/他的事业很一般噢，中等偏下！</translation>
    </message>
    <message>
        <source>草花5，她/他的前途太一般了，中等偏下！</source>
        <translation>草花5，她/他的前途太一般了，中等偏下！</translation>
    </message>
    <message>
        <source>草花6，她/他的富裕般般，普通白领！</source>
        <translation>草花6，她/他的富裕般般，普通白领！</translation>
    </message>
    <message>
        <source>草花7，她/他的运气中等偏下，踏实点吧！</source>
        <translation>草花7，她/他的运气中等偏下，踏实点吧！</translation>
    </message>
    <message>
        <source>草花8，她/他的嗜烟一般噢，抽着玩而已！</source>
        <translation>草花8，她/他的嗜烟一般噢，抽着玩而已！</translation>
    </message>
    <message>
        <source>草花9，她/他的嗜酒一般噢，喝着玩而已！</source>
        <translation>草花9，她/他的嗜酒一般噢，喝着玩而已！</translation>
    </message>
    <message>
        <source>草花10，她/他对对方的爱不怎么的，偏下！</source>
        <translation>草花10，她/他对对方的爱不怎么的，偏下！</translation>
    </message>
    <message>
        <source>草花J，她/他的母亲不太看好对方，感觉偏下！</source>
        <translation>草花J，她/他的母亲不太看好对方，感觉偏下！</translation>
    </message>
    <message>
        <source>草花Q，她/他的父亲不太看好对方，感觉偏下！</source>
        <translation>草花Q，她/他的父亲不太看好对方，感觉偏下！</translation>
    </message>
    <message>
        <source>草花K，结局：你们不会结婚，成为很普通的朋友！</source>
        <translation>草花K，结局：你们不会结婚，成为很普通的朋友！</translation>
    </message>
    <message>
        <source>方片A，她/他的身高不错噢，中等！</source>
        <translation>方片A，她/他的身高不错噢，中等！</translation>
    </message>
    <message>
        <source>方片2，她/他的相貌不错，中等水平！</source>
        <translation>方片2，她/他的相貌不错，中等水平！</translation>
    </message>
    <message>
        <source>方片3，她/他的心地一般般，中等！</source>
        <translation>方片3，她/他的心地一般般，中等！</translation>
    </message>
    <message>
        <source>方片4，她/他的事业平平庸庸，中等！</source>
        <translation>方片4，她/他的事业平平庸庸，中等！</translation>
    </message>
    <message>
        <source>方片5，她/他的前途未卜，中等！</source>
        <translation>方片5，她/他的前途未卜，中等！</translation>
    </message>
    <message>
        <source>方片6，她/他的富裕程度中等偏下，普通老百姓！</source>
        <translation>方片6，她/他的富裕程度中等偏下，普通老百姓！</translation>
    </message>
    <message>
        <source>方片7，她/他的运气一般般罗，中等！</source>
        <translation>方片7，她/他的运气一般般罗，中等！</translation>
    </message>
    <message>
        <source>方片8，她/他的嗜烟可以噢，小烟民一个！</source>
        <translation>方片8，她/他的嗜烟可以噢，小烟民一个！</translation>
    </message>
    <message>
        <source>方片9，她/他的嗜酒可以噢，小酒鬼一个！</source>
        <translation>方片9，她/他的嗜酒可以噢，小酒鬼一个！</translation>
    </message>
    <message>
        <source>方片10，她/他对对方的爱一般般，可以啦！</source>
        <translation>方片10，她/他对对方的爱一般般，可以啦！</translation>
    </message>
    <message>
        <source>方片J，她/他的母亲较看好对方，偏上！</source>
        <translation>方片J，她/他的母亲较看好对方，偏上！</translation>
    </message>
    <message>
        <source>方片Q，她/他的父亲较看好对方，偏上！</source>
        <translation>方片Q，她/他的父亲较看好对方，偏上！</translation>
    </message>
    <message>
        <source>方片K，结局：你们不会结婚，但成为很好的朋友！</source>
        <translation>方片K，结局：你们不会结婚，但成为很好的朋友！</translation>
    </message>
    <message>
        <source>红桃A，她/他的身高好高高，绝对高！</source>
        <translation>红桃A，她/他的身高好高高，绝对高！</translation>
    </message>
    <message>
        <source>红桃2，她/他的相貌好好噢，不是帅哥就是靓妹！</source>
        <translation>红桃2，她/他的相貌好好噢，不是帅哥就是靓妹！</translation>
    </message>
    <message>
        <source>红桃3，她/他的心地善良噢，绝对好人一个！</source>
        <translation>红桃3，她/他的心地善良噢，绝对好人一个！</translation>
    </message>
    <message>
        <source>红桃4，她/他的事业如日东升，好！</source>
        <translation>红桃4，她/他的事业如日东升，好！</translation>
    </message>
    <message>
        <source>红桃5，她/他的前途一片光明，栋梁之才！</source>
        <translation>红桃5，她/他的前途一片光明，栋梁之才！</translation>
    </message>
    <message>
        <source>红桃6，她/他的衰运当头，穷死啦！</source>
        <translation>红桃6，她/他的衰运当头，穷死啦！</translation>
    </message>
    <message>
        <source>红桃7，她/他的福星高照，运气好好！</source>
        <translation>红桃7，她/他的福星高照，运气好好！</translation>
    </message>
    <message>
        <source>红桃8，她/他的嗜烟如命，不抽烟会死人的！</source>
        <translation>红桃8，她/他的嗜烟如命，不抽烟会死人的！</translation>
    </message>
    <message>
        <source>红桃9，她/他的嗜酒如命，不喝酒会死人的！</source>
        <translation>红桃9，她/他的嗜酒如命，不喝酒会死人的！</translation>
    </message>
    <message>
        <source>红桃10，她/他对对方的爱好深，爱死啦！</source>
        <translation>红桃10，她/他对对方的爱好深，爱死啦！</translation>
    </message>
    <message>
        <source>红桃J，她/他的母亲好喜欢对方，满意！</source>
        <translation>红桃J，她/他的母亲好喜欢对方，满意！</translation>
    </message>
    <message>
        <source>红桃Q，她/他的父亲好喜欢对方，满意！</source>
        <translation>红桃Q，她/他的父亲好喜欢对方，满意！</translation>
    </message>
    <message>
        <source>红桃K，结局：哈哈，你们结婚罗，恭喜恭喜！</source>
        <translation>红桃K，结局：哈哈，你们结婚罗，恭喜恭喜！</translation>
    </message>
    <message>
        <source>黑桃A，她/他好矮，二级残废！</source>
        <translation>黑桃A，她/他好矮，二级残废！</translation>
    </message>
    <message>
        <source>黑桃2，她/他的相貌好差，丑八怪！</source>
        <translation>黑桃2，她/他的相貌好差，丑八怪！</translation>
    </message>
    <message>
        <source>黑桃3，她/他的良心大大的黑，坏儿童！</source>
        <translation>黑桃3，她/他的良心大大的黑，坏儿童！</translation>
    </message>
    <message>
        <source>黑桃4，她/他的事业将一事无成，悲惨！</source>
        <translation>黑桃4，她/他的事业将一事无成，悲惨！</translation>
    </message>
    <message>
        <source>黑桃5，她/他的前途黑暗，没得混了！</source>
        <translation>黑桃5，她/他的前途黑暗，没得混了！</translation>
    </message>
    <message>
        <source>黑桃6，她/他的财运当头，发达啦！</source>
        <translation>黑桃6，她/他的财运当头，发达啦！</translation>
    </message>
    <message>
        <source>黑桃7，她/他的运气惨惨不忍睹，哭吧！</source>
        <translation>黑桃7，她/他的运气惨惨不忍睹，哭吧！</translation>
    </message>
    <message>
        <source>黑桃8，她/他的嗜烟没有，一根不抽！</source>
        <translation>黑桃8，她/他的嗜烟没有，一根不抽！</translation>
    </message>
    <message>
        <source>黑桃9，她/他的嗜酒没有，滴酒不沾！</source>
        <translation>黑桃9，她/他的嗜酒没有，滴酒不沾！</translation>
    </message>
    <message>
        <source>黑桃10，她/他对对方的爱一点没有！</source>
        <translation>黑桃10，她/他对对方的爱一点没有！</translation>
    </message>
    <message>
        <source>黑桃J，她/他的母亲好讨厌对方，没戏！</source>
        <translation>黑桃J，她/他的母亲好讨厌对方，没戏！</translation>
    </message>
    <message>
        <source>黑桃Q，她/他的父亲好讨厌对方，没戏！</source>
        <translation>黑桃Q，她/他的父亲好讨厌对方，没戏！</translation>
    </message>
    <message>
        <source>黑桃K，结局：结婚？不可能！仇家倒是可能！</source>
        <translation>黑桃K，结局：结婚？不可能！仇家倒是可能！</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Zumeko 每日 %1 %2 %3</source>
        <translation>Zumeko 每日 %1 %2 %3</translation>
    </message>
</context>
<context>
    <name>Play</name>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>第一步：%1</source>
        <translation>第一步：%1</translation>
    </message>
    <message>
        <source>第二步：%1</source>
        <translation>第二步：%1</translation>
    </message>
    <message>
        <source>完整算式：%1</source>
        <translation>完整算式：%1</translation>
    </message>
    <message>
        <source>请先点击“开始发牌”。</source>
        <translation>请先点击“开始发牌”。</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>找不到文件夹</source>
        <translation>找不到文件夹</translation>
    </message>
    <message>
        <source>那里是一个符号链接，为安全起见不跟随它</source>
        <translation>那里是一个符号链接，为安全起见不跟随它</translation>
    </message>
    <message>
        <source>那里是一个命名管道，不是文件</source>
        <translation>那里是一个命名管道，不是文件</translation>
    </message>
    <message>
        <source>那里是一个设备，不是文件</source>
        <translation>那里是一个设备，不是文件</translation>
    </message>
    <message>
        <source>另一个程序正占用着它</source>
        <translation>另一个程序正占用着它</translation>
    </message>
    <message>
        <source>不是完好的数据库</source>
        <translation>不是完好的数据库</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>那是别的程序的数据库</source>
        <translation>那是别的程序的数据库</translation>
    </message>
    <message>
        <source>无法载入 SQLite 程序库</source>
        <translation>无法载入 SQLite 程序库</translation>
    </message>
    <message>
        <source>无法载入 SQLite 程序库 %1：%2</source>
        <translation>无法载入 SQLite 程序库 %1：%2</translation>
    </message>
</context>
<context>
    <name>SystemReasons</name>
    <message>
        <source>没有访问权限</source>
        <translation>没有访问权限</translation>
    </message>
    <message>
        <source>找不到这个文件或文件夹</source>
        <translation>找不到这个文件或文件夹</translation>
    </message>
    <message>
        <source>那里是一个同名的文件夹</source>
        <translation>那里是一个同名的文件夹</translation>
    </message>
    <message>
        <source>路径上有一个同名文件挡住了文件夹</source>
        <translation>路径上有一个同名文件挡住了文件夹</translation>
    </message>
    <message>
        <source>磁盘空间已满</source>
        <translation>磁盘空间已满</translation>
    </message>
    <message>
        <source>磁盘只能读、不能写</source>
        <translation>磁盘只能读、不能写</translation>
    </message>
    <message>
        <source>路径上的符号链接太多，或者绕成了圈</source>
        <translation>路径上的符号链接太多，或者绕成了圈</translation>
    </message>
    <message>
        <source>链接太多</source>
        <translation>链接太多</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>读写磁盘出错</source>
        <translation>读写磁盘出错</translation>
    </message>
    <message>
        <source>文件名或路径太长</source>
        <translation>文件名或路径太长</translation>
    </message>
    <message>
        <source>文件正被占用</source>
        <translation>文件正被占用</translation>
    </message>
    <message>
        <source>文件被锁住了</source>
        <translation>文件被锁住了</translation>
    </message>
    <message>
        <source>同时打开的文件太多</source>
        <translation>同时打开的文件太多</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>内存不足</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>未知错误</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TCardsLib</name>
    <message>
        <source>找不到这个文件</source>
        <translation>找不到这个文件</translation>
    </message>
    <message>
        <source>无法读取这个文件（%1）</source>
        <translation>无法读取这个文件（%1）</translation>
    </message>
    <message>
        <source>这不是纸牌图片库（%1）</source>
        <translation>这不是纸牌图片库（%1）</translation>
    </message>
    <message>
        <source>文件已损坏（%1）</source>
        <translation>文件已损坏（%1）</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>无法载入纸牌图片库 %1：%2</source>
        <translation>无法载入纸牌图片库 %1：%2</translation>
    </message>
    <message>
        <source>纸牌图片库还没有载入</source>
        <translation>纸牌图片库还没有载入</translation>
    </message>
    <message>
        <source>无法显示第 %1 号纸牌图片：%2</source>
        <translation>无法显示第 %1 号纸牌图片：%2</translation>
    </message>
    <message>
        <source>纸牌图片库 %1 里没有第 %2 号图片</source>
        <translation>纸牌图片库 %1 里没有第 %2 号图片</translation>
    </message>
    <message>
        <source>纸牌图片库 %1 里的第 %2 号图片已损坏（%3）</source>
        <translation>纸牌图片库 %1 里的第 %2 号图片已损坏（%3）</translation>
    </message>
    <message>
        <source>纸牌图片太大，内存不足</source>
        <translation>纸牌图片太大，内存不足</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>文件在第 0x%1 字节处已损坏（%2）</source>
        <translation>文件在第 0x%1 字节处已损坏（%2）</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件</source>
        <translation>这是一个文件夹，不是文件</translation>
    </message>
    <message>
        <source>这是一个管道（FIFO），不是文件</source>
        <translation>这是一个管道（FIFO），不是文件</translation>
    </message>
    <message>
        <source>这是一个设备，不是文件</source>
        <translation>这是一个设备，不是文件</translation>
    </message>
    <message>
        <source>这是一个套接字，不是文件</source>
        <translation>这是一个套接字，不是文件</translation>
    </message>
    <message>
        <source>文件太大（%1 字节，纸牌图片库最多 %2 字节）</source>
        <translation>文件太大（%1 字节，纸牌图片库最多 %2 字节）</translation>
    </message>
    <message>
        <source>没有读取权限</source>
        <translation>没有读取权限</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>宋体</source>
        <translation>宋体</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>古色古香</source>
        <translation>古色古香</translation>
    </message>
    <message>
        <source>海洋之心</source>
        <translation>海洋之心</translation>
    </message>
    <message>
        <source>金属时代</source>
        <translation>金属时代</translation>
    </message>
    <message>
        <source>蓝色妖姬</source>
        <translation>蓝色妖姬</translation>
    </message>
    <message>
        <source>天然淡雅</source>
        <translation>天然淡雅</translation>
    </message>
    <message>
        <source>新奇前卫</source>
        <translation>新奇前卫</translation>
    </message>
    <message>
        <source>重新发牌</source>
        <translation>重新发牌</translation>
    </message>
    <message>
        <source>还没有发牌，没有可求解的点数。</source>
        <translation>还没有发牌，没有可求解的点数。</translation>
    </message>
    <message>
        <source>计算用时：%1 秒</source>
        <translation>计算用时：%1 秒</translation>
    </message>
    <message>
        <source>算24点游戏</source>
        <translation>算24点游戏</translation>
    </message>
    <message>
        <source>第一张牌</source>
        <translation>第一张牌</translation>
    </message>
    <message>
        <source>第二张牌</source>
        <translation>第二张牌</translation>
    </message>
    <message>
        <source>第三张牌</source>
        <translation>第三张牌</translation>
    </message>
    <message>
        <source>第四张牌</source>
        <translation>第四张牌</translation>
    </message>
    <message>
        <source>第二张牌的点数</source>
        <translation>第二张牌的点数</translation>
    </message>
    <message>
        <source>第三张牌的点数</source>
        <translation>第三张牌的点数</translation>
    </message>
    <message>
        <source>第四张牌的点数</source>
        <translation>第四张牌的点数</translation>
    </message>
    <message>
        <source>第一张牌的点数</source>
        <translation>第一张牌的点数</translation>
    </message>
    <message>
        <source>检测是否24</source>
        <translation>检测是否24</translation>
    </message>
    <message>
        <source>游戏规则</source>
        <translation>游戏规则</translation>
    </message>
    <message>
        <source>答题</source>
        <translation>答题</translation>
    </message>
    <message>
        <source>请在下面输入你的计算式子</source>
        <translation>请在下面输入你的计算式子</translation>
    </message>
    <message>
        <source>计算用时</source>
        <translation>计算用时</translation>
    </message>
    <message>
        <source>计算式子</source>
        <translation>计算式子</translation>
    </message>
    <message>
        <source>检测答案</source>
        <translation>检测答案</translation>
    </message>
    <message>
        <source>开始发牌</source>
        <translation>开始发牌</translation>
    </message>
    <message>
        <source>偷看答案</source>
        <translation>偷看答案</translation>
    </message>
    <message>
        <source>界面设置</source>
        <translation>界面设置</translation>
    </message>
    <message>
        <source>关于软件</source>
        <translation>关于软件</translation>
    </message>
    <message>
        <source>扑克游戏</source>
        <translation>扑克游戏</translation>
    </message>
    <message>
        <source>抽出的牌</source>
        <translation>抽出的牌</translation>
    </message>
    <message>
        <source>开始游戏</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>返回算24</source>
        <translation>返回算24</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>慢|中|快</source>
        <translation>慢|中|快</translation>
    </message>
    <message>
        <source>算命结果</source>
        <translation>算命结果</translation>
    </message>
    <message>
        <source>游戏说明</source>
        <translation>游戏说明</translation>
    </message>
    <message>
        <source>4、请你相信每一次的牌都可运算,不可算的牌系统会自动重新出牌。</source>
        <translation>4、请你相信每一次的牌都可运算,不可算的牌系统会自动重新出牌。</translation>
    </message>
    <message>
        <source>3、1-10的点牌按点数计，特别提示注意其中J Q K 三种牌以10计。</source>
        <translation>3、1-10的点牌按点数计，特别提示注意其中J Q K 三种牌以10计。</translation>
    </message>
    <message>
        <source>2、请使用1-10 数字及下列符号进行计算：+ - * / ( ) ^ 。</source>
        <translation>2、请使用1-10 数字及下列符号进行计算：+ - * / ( ) ^ 。</translation>
    </message>
    <message>
        <source>1、点击“开始发牌”按钮，游戏开始，系统将随机发出4张扑克牌。</source>
        <translation>1、点击“开始发牌”按钮，游戏开始，系统将随机发出4张扑克牌。</translation>
    </message>
    <message>
        <source>1、纯属娱乐、纯属游戏、纯属迷信、纯属博笑。</source>
        <translation>1、纯属娱乐、纯属游戏、纯属迷信、纯属博笑。</translation>
    </message>
    <message>
        <source>2、按“开始游戏”即可开始，随时选择快中慢。</source>
        <translation>2、按“开始游戏”即可开始，随时选择快中慢。</translation>
    </message>
    <message>
        <source>3、游戏用于少男少女们测试心中人是否有姻缘。</source>
        <translation>3、游戏用于少男少女们测试心中人是否有姻缘。</translation>
    </message>
    <message>
        <source>4、任何意见、建议、疑问、看法随时联系作者。</source>
        <translation>4、任何意见、建议、疑问、看法随时联系作者。</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>中等</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>游戏菜单</source>
        <translation>游戏菜单</translation>
    </message>
    <message>
        <source>难度</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>成绩</source>
        <translation>成绩</translation>
    </message>
    <message>
        <source>成绩记录文件“%1”是较新版本的 Zumeko 写的（格式 %2）。本程序不改动它，成绩窗口只显示其中能读懂的部分，本次游戏的成绩也不会保存。</source>
        <translation>成绩记录文件“%1”是较新版本的 Zumeko 写的（格式 %2）。本程序不改动它，成绩窗口只显示其中能读懂的部分，本次游戏的成绩也不会保存。</translation>
    </message>
    <message>
        <source>无法使用“%1”中的成绩记录（%2），本次游戏的成绩不会保存。</source>
        <translation>无法使用“%1”中的成绩记录（%2），本次游戏的成绩不会保存。</translation>
    </message>
    <message>
        <source>找不到保存成绩的文件夹（没有设置 HOME），本次游戏的成绩不会保存。</source>
        <translation>找不到保存成绩的文件夹（没有设置 HOME），本次游戏的成绩不会保存。</translation>
    </message>
    <message>
        <source>成绩记录文件“%1”是较新版本的 Zumeko 写的，本程序不能清除它。</source>
        <translation>成绩记录文件“%1”是较新版本的 Zumeko 写的，本程序不能清除它。</translation>
    </message>
    <message>
        <source>成绩记录无法清除（%1）。</source>
        <translation>成绩记录无法清除（%1）。</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>无法发牌：在现在的规则下没有这个难度的牌。</source>
        <translation>无法发牌：在现在的规则下没有这个难度的牌。</translation>
    </message>
    <message>
        <source>重来</source>
        <translation>重来</translation>
    </message>
    <message>
        <source>本局：简单</source>
        <translation>本局：简单</translation>
    </message>
    <message>
        <source>本局：中等</source>
        <translation>本局：中等</translation>
    </message>
    <message>
        <source>本局：困难</source>
        <translation>本局：困难</translation>
    </message>
    <message>
        <source>规则</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>J Q K 算 10</source>
        <translation>J Q K 算 10</translation>
    </message>
    <message>
        <source>J Q K 算 11 12 13</source>
        <translation>J Q K 算 11 12 13</translation>
    </message>
    <message>
        <source>目标点数…</source>
        <translation>目标点数…</translation>
    </message>
    <message>
        <source>允许乘方 ^</source>
        <translation>允许乘方 ^</translation>
    </message>
    <message>
        <source>现在是 %1</source>
        <translation>现在是 %1</translation>
    </message>
    <message>
        <source>2、请使用1-%1 数字及下列符号进行计算：%2 。</source>
        <translation>2、请使用1-%1 数字及下列符号进行计算：%2 。</translation>
    </message>
    <message>
        <source>2、请使用1-%1 数字及下列符号算出 %2：%3 。</source>
        <translation>2、请使用1-%1 数字及下列符号算出 %2：%3 。</translation>
    </message>
    <message>
        <source>3、1-10的点牌按点数计，特别提示注意J Q K 以11、12、13计。</source>
        <translation>3、1-10的点牌按点数计，特别提示注意J Q K 以11、12、13计。</translation>
    </message>
    <message>
        <source>另外：</source>
        <translation>另外：</translation>
    </message>
    <message>
        <source>· 按 H 看提示：先是第一步，再是第二步，然后是整个算式。</source>
        <translation>· 按 H 看提示：先是第一步，再是第二步，然后是整个算式。</translation>
    </message>
    <message>
        <source>· 在窗口上单击右键（或按菜单键）打开游戏菜单：提示、难度、规则和成绩统计。</source>
        <translation>· 在窗口上单击右键（或按菜单键）打开游戏菜单：提示、难度、规则和成绩统计。</translation>
    </message>
    <message>
        <source>· ^ 是乘方：2^3 等于 8，3^2 等于 9。</source>
        <translation>· ^ 是乘方：2^3 等于 8，3^2 等于 9。</translation>
    </message>
    <message>
        <source>· 可以借助分数：8/(3-8/3) 中的 8/3 照样参加计算，只要结果正好是 24。</source>
        <translation>· 可以借助分数：8/(3-8/3) 中的 8/3 照样参加计算，只要结果正好是 24。</translation>
    </message>
    <message>
        <source>· Ctrl+H 打开成绩统计：每种难度的局数、解出的局数、最快和中位用时，以及没有看答案或提示就连续解出的局数。</source>
        <translation>· Ctrl+H 打开成绩统计：每种难度的局数、解出的局数、最快和中位用时，以及没有看答案或提示就连续解出的局数。</translation>
    </message>
    <message>
        <source>成绩记录文件“%1”已损坏（%2），已改名为“%3”保存；能读出的 %4 局已存入新的记录文件。</source>
        <translation>成绩记录文件“%1”已损坏（%2），已改名为“%3”保存；能读出的 %4 局已存入新的记录文件。</translation>
    </message>
    <message>
        <source>成绩记录文件“%1”已损坏，但无法改名保存（%2），文件原样留着；本次游戏的成绩不会保存。</source>
        <translation>成绩记录文件“%1”已损坏，但无法改名保存（%2），文件原样留着；本次游戏的成绩不会保存。</translation>
    </message>
    <message>
        <source>成绩记录的日志文件“%1”没有对应的记录文件，已改名为“%2”保存。</source>
        <translation>成绩记录的日志文件“%1”没有对应的记录文件，已改名为“%2”保存。</translation>
    </message>
    <message>
        <source>成绩记录文件“%1”正被另一个程序占用；这几局的成绩先记在内存里，等它空出来再写入，最迟在退出时。</source>
        <translation>成绩记录文件“%1”正被另一个程序占用；这几局的成绩先记在内存里，等它空出来再写入，最迟在退出时。</translation>
    </message>
    <message>
        <source>有 %1 局的成绩无法保存到“%2”（%3）。</source>
        <translation>有 %1 局的成绩无法保存到“%2”（%3）。</translation>
    </message>
    <message>
        <source>旧的成绩记录“%1”已导入 %2 局，另有 %3 行已损坏、无法读取；原文件已改名为“%4”保存。</source>
        <translation>旧的成绩记录“%1”已导入 %2 局，另有 %3 行已损坏、无法读取；原文件已改名为“%4”保存。</translation>
    </message>
    <message>
        <source>旧的成绩记录“%1”无法导入（%2），已改名为“%3”保存。</source>
        <translation>旧的成绩记录“%1”无法导入（%2），已改名为“%3”保存。</translation>
    </message>
    <message>
        <source>旧的成绩记录“%1”无法导入（%2），文件原样留着。</source>
        <translation>旧的成绩记录“%1”无法导入（%2），文件原样留着。</translation>
    </message>
    <message>
        <source>算%1点游戏</source>
        <translation>算%1点游戏</translation>
    </message>
    <message>
        <source>经典</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>限时挑战</source>
        <translation>限时挑战</translation>
    </message>
    <message>
        <source>每日一题</source>
        <translation>每日一题</translation>
    </message>
    <message>
        <source>错题练习</source>
        <translation>错题练习</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>挑战 %1 分钟</source>
        <translation>挑战 %1 分钟</translation>
    </message>
    <message>
        <source>挑战结束&#x3000;得分：%1</source>
        <translation>挑战结束&#x3000;得分：%1</translation>
    </message>
    <message>
        <source>剩余 %1&#x3000;得分：%2</source>
        <translation>剩余 %1&#x3000;得分：%2</translation>
    </message>
    <message>
        <source>限时挑战中不能看提示或答案。</source>
        <translation>限时挑战中不能看提示或答案。</translation>
    </message>
    <message>
        <source>重玩 %1/%2&#x3000;%3 秒</source>
        <translation>重玩 %1/%2&#x3000;%3 秒</translation>
    </message>
    <message>
        <source>每日 %1/%2&#x3000;%3 秒</source>
        <translation>每日 %1/%2&#x3000;%3 秒</translation>
    </message>
    <message>
        <source>无错题&#x3000;%1 秒</source>
        <translation>无错题&#x3000;%1 秒</translation>
    </message>
    <message>
        <source>待练 %1 手&#x3000;%2 秒</source>
        <translation>待练 %1 手&#x3000;%2 秒</translation>
    </message>
    <message>
        <source>模式成绩…</source>
        <translation>模式成绩…</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>致%1：关于 Zumeko 算24点游戏</source>
        <translation>致%1：关于 Zumeko 算24点游戏</translation>
    </message>
    <message>
        <source>关于软件</source>
        <translation>关于软件</translation>
    </message>
    <message>
        <source>作者像</source>
        <translation>作者像</translation>
    </message>
    <message>
        <source>下载更多软件</source>
        <translation>下载更多软件</translation>
    </message>
    <message>
        <source>马上联系作者</source>
        <translation>马上联系作者</translation>
    </message>
    <message>
        <source>访问软件主页</source>
        <translation>访问软件主页</translation>
    </message>
    <message>
        <source>4、EMAIL：%1</source>
        <translation>4、EMAIL：%1</translation>
    </message>
    <message>
        <source>3、作者：%1。</source>
        <translation>3、作者：%1。</translation>
    </message>
    <message>
        <source>2、版本：%1</source>
        <translation>2、版本：%1</translation>
    </message>
    <message>
        <source>1、软件：Zumeko 算24点</source>
        <translation>1、软件：Zumeko 算24点</translation>
    </message>
    <message>
        <source>Zumeko 工作室</source>
        <translation>Zumeko 工作室</translation>
    </message>
</context>
<context>
    <name>TModeResultsWindow</name>
    <message>
        <source>复制</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>限时挑战</source>
        <translation>限时挑战</translation>
    </message>
    <message>
        <source>限时挑战的成绩</source>
        <translation>限时挑战的成绩</translation>
    </message>
    <message>
        <source>得分：%1
这个设置的最好成绩：%2&#x3000;名次：%3 / %4</source>
        <translation>得分：%1
这个设置的最好成绩：%2&#x3000;名次：%3 / %4</translation>
    </message>
    <message>
        <source>解出 %1 手：
</source>
        <translation>解出 %1 手：
</translation>
    </message>
    <message>
        <source>没解出 %1 手：
</source>
        <translation>没解出 %1 手：
</translation>
    </message>
    <message>
        <source>每日一题</source>
        <translation>每日一题</translation>
    </message>
    <message>
        <source>每日一题的成绩</source>
        <translation>每日一题的成绩</translation>
    </message>
    <message>
        <source>第 %1 手  %2  还没玩
</source>
        <translation>第 %1 手  %2  还没玩
</translation>
    </message>
    <message>
        <source>第 %1 手  %2  %3：%4
</source>
        <translation>第 %1 手  %2  %3：%4
</translation>
    </message>
    <message>
        <source>独立解出</source>
        <translation>独立解出</translation>
    </message>
    <message>
        <source>没有独立解出</source>
        <translation>没有独立解出</translation>
    </message>
</context>
<context>
    <name>TRecordsWindow</name>
    <message>
        <source>局数</source>
        <translation>局数</translation>
    </message>
    <message>
        <source>解出</source>
        <translation>解出</translation>
    </message>
    <message>
        <source>独立解出</source>
        <translation>独立解出</translation>
    </message>
    <message>
        <source>最快用时</source>
        <translation>最快用时</translation>
    </message>
    <message>
        <source>中位用时</source>
        <translation>中位用时</translation>
    </message>
    <message>
        <source>当前连胜</source>
        <translation>当前连胜</translation>
    </message>
    <message>
        <source>最佳连胜</source>
        <translation>最佳连胜</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>中等</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>成绩</source>
        <translation>成绩</translation>
    </message>
    <message>
        <source>还没有解出的局</source>
        <translation>还没有解出的局</translation>
    </message>
    <message>
        <source>各难度：解出 / 局数</source>
        <translation>各难度：解出 / 局数</translation>
    </message>
    <message>
        <source>各难度的解出局数</source>
        <translation>各难度的解出局数</translation>
    </message>
    <message>
        <source>还没有记录</source>
        <translation>还没有记录</translation>
    </message>
    <message>
        <source>清除记录</source>
        <translation>清除记录</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 %2：%3</source>
        <translation>%1 %2：%3</translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>最长 %1 秒</source>
        <translation>最长 %1 秒</translation>
    </message>
    <message>
        <source>%1 次，从早到晚，单位秒：%2。</source>
        <translation>%1 次，从早到晚，单位秒：%2。</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1：解出 %2 局，共 %3 局</source>
        <translation>%1：解出 %2 局，共 %3 局</translation>
    </message>
    <message>
        <source>最多 %1 局</source>
        <translation>最多 %1 局</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>；</source>
        <translation>；</translation>
    </message>
    <message>
        <source>要清除全部成绩记录吗？清除后无法恢复。</source>
        <translation>要清除全部成绩记录吗？清除后无法恢复。</translation>
    </message>
    <message>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <source>否</source>
        <translation>否</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>独立解出：不偷看答案、不用提示而解出，用时和连胜只算这些局；跳过：发牌后什么也没试。</source>
        <translation>独立解出：不偷看答案、不用提示而解出，用时和连胜只算这些局；跳过：发牌后什么也没试。</translation>
    </message>
    <message>
        <source>最近 %1 次独立解出用时（秒）</source>
        <translation>最近 %1 次独立解出用时（秒）</translation>
    </message>
    <message>
        <source>显示哪种规则的成绩</source>
        <translation>显示哪种规则的成绩</translation>
    </message>
    <message>
        <source>本规则：%1</source>
        <translation>本规则：%1</translation>
    </message>
    <message>
        <source>全部规则</source>
        <translation>全部规则</translation>
    </message>
    <message>
        <source>%1，%2点，%3</source>
        <translation>%1，%2点，%3</translation>
    </message>
    <message>
        <source>可用^</source>
        <translation>可用^</translation>
    </message>
    <message>
        <source>不用^</source>
        <translation>不用^</translation>
    </message>
    <message>
        <source>限时挑战</source>
        <translation>限时挑战</translation>
    </message>
    <message>
        <source>每日一题</source>
        <translation>每日一题</translation>
    </message>
    <message>
        <source>错题练习</source>
        <translation>错题练习</translation>
    </message>
    <message>
        <source>经典</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>限时挑战
  挑战次数：%1
  最好得分：%2
  最近得分：%3
</source>
        <translation>限时挑战
  挑战次数：%1
  最好得分：%2
  最近得分：%3
</translation>
    </message>
    <message>
        <source>每日一题
  玩过的天数：%1
  连续天数：%2
  今天：%3
</source>
        <translation>每日一题
  玩过的天数：%1
  连续天数：%2
  今天：%3
</translation>
    </message>
    <message>
        <source>错题练习
  要练的牌：%1
  今天该练：%2
  已独立解出：%3 次
</source>
        <translation>错题练习
  要练的牌：%1
  今天该练：%2
  已独立解出：%3 次
</translation>
    </message>
    <message>
        <source>显示哪种玩法的成绩</source>
        <translation>显示哪种玩法的成绩</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>是一个符号链接</source>
        <translation>是一个符号链接</translation>
    </message>
    <message>
        <source>是一个文件夹</source>
        <translation>是一个文件夹</translation>
    </message>
    <message>
        <source>是一个管道（FIFO）</source>
        <translation>是一个管道（FIFO）</translation>
    </message>
    <message>
        <source>是一个设备</source>
        <translation>是一个设备</translation>
    </message>
    <message>
        <source>是一个套接字</source>
        <translation>是一个套接字</translation>
    </message>
    <message>
        <source>不是文件夹</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>太大了（%1 字节，最多 %2 字节）</source>
        <translation>太大了（%1 字节，最多 %2 字节）</translation>
    </message>
    <message>
        <source>没有读取权限</source>
        <translation>没有读取权限</translation>
    </message>
    <message>
        <source>无法读取（%1）</source>
        <translation>无法读取（%1）</translation>
    </message>
    <message>
        <source>设置文件夹“%1”%2，没有打开它，也不会改动它；这次按默认设置开始，改动的设置不会记住。</source>
        <translation>设置文件夹“%1”%2，没有打开它，也不会改动它；这次按默认设置开始，改动的设置不会记住。</translation>
    </message>
    <message>
        <source>设置文件“%1”%2，没有打开它，也不会改动它；这次按默认设置开始，改动的设置不会记住。</source>
        <translation>设置文件“%1”%2，没有打开它，也不会改动它；这次按默认设置开始，改动的设置不会记住。</translation>
    </message>
</context>
<context>
    <name>TSkinData</name>
    <message>
        <source>它用到的图片“%1”不存在。</source>
        <translation>它用到的图片“%1”不存在。</translation>
    </message>
    <message>
        <source>它用到的图片“%1”是一个文件夹。</source>
        <translation>它用到的图片“%1”是一个文件夹。</translation>
    </message>
    <message>
        <source>它用到的图片“%1”是管道或设备，不是文件。</source>
        <translation>它用到的图片“%1”是管道或设备，不是文件。</translation>
    </message>
    <message>
        <source>它用到的图片“%1”不在皮肤所在的文件夹里。</source>
        <translation>它用到的图片“%1”不在皮肤所在的文件夹里。</translation>
    </message>
    <message>
        <source>This is Older Skin File
Please update to new version !</source>
        <translation>This is Older Skin File
Please update to new version !</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>皮肤文件“%1”已损坏，没有载入。</source>
        <translation>皮肤文件“%1”已损坏，没有载入。</translation>
    </message>
    <message>
        <source>无法找到皮肤文件“%1”：文件夹“%2”无法进入。</source>
        <translation>无法找到皮肤文件“%1”：文件夹“%2”无法进入。</translation>
    </message>
    <message>
        <source>皮肤文件“%1”是管道或设备，不是文件。</source>
        <translation>皮肤文件“%1”是管道或设备，不是文件。</translation>
    </message>
    <message>
        <source>皮肤文件“%1”用到图片，但它所在文件夹的名字含有引号、反斜杠或控制字符。</source>
        <translation>皮肤文件“%1”用到图片，但它所在文件夹的名字含有引号、反斜杠或控制字符。</translation>
    </message>
    <message>
        <source>样式表的末尾</source>
        <translation>样式表的末尾</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>“%1”后面的名字</source>
        <translation>“%1”后面的名字</translation>
    </message>
    <message>
        <source>选择器后面的“{”或“,”</source>
        <translation>选择器后面的“{”或“,”</translation>
    </message>
    <message>
        <source>选择器（控件的类名或 *）</source>
        <translation>选择器（控件的类名或 *）</translation>
    </message>
    <message>
        <source>“%1”后面的选择器</source>
        <translation>“%1”后面的选择器</translation>
    </message>
    <message>
        <source>用来比较的名字或引号里的文字</source>
        <translation>用来比较的名字或引号里的文字</translation>
    </message>
    <message>
        <source>“]”</source>
        <translation>“]”</translation>
    </message>
    <message>
        <source>属性名</source>
        <translation>属性名</translation>
    </message>
    <message>
        <source>“%1”后面的“:”</source>
        <translation>“%1”后面的“:”</translation>
    </message>
    <message>
        <source>“%1”的值后面的“;”或“}”</source>
        <translation>“%1”的值后面的“;”或“}”</translation>
    </message>
    <message>
        <source>“%1”的值</source>
        <translation>“%1”的值</translation>
    </message>
    <message>
        <source>“%1”后面的值</source>
        <translation>“%1”后面的值</translation>
    </message>
    <message>
        <source>“#”后面的颜色</source>
        <translation>“#”后面的颜色</translation>
    </message>
    <message>
        <source>[StyleSheet] 节里不能用反斜杠。</source>
        <translation>[StyleSheet] 节里不能用反斜杠。</translation>
    </message>
    <message>
        <source>[StyleSheet] 节里不能用以 @ 开头的规则。</source>
        <translation>[StyleSheet] 节里不能用以 @ 开头的规则。</translation>
    </message>
    <message>
        <source>[StyleSheet] 节里不能用 qproperty- 设置。</source>
        <translation>[StyleSheet] 节里不能用 qproperty- 设置。</translation>
    </message>
    <message>
        <source>样式表里有一个没有结尾的注释。</source>
        <translation>样式表里有一个没有结尾的注释。</translation>
    </message>
    <message>
        <source>引号里的文字没有在本行结束。</source>
        <translation>引号里的文字没有在本行结束。</translation>
    </message>
    <message>
        <source>汉字等非西文字符只能写在引号或注释里。</source>
        <translation>汉字等非西文字符只能写在引号或注释里。</translation>
    </message>
    <message>
        <source>“}”前面没有与它配对的“{”。</source>
        <translation>“}”前面没有与它配对的“{”。</translation>
    </message>
    <message>
        <source>“{”前面没有选择器。</source>
        <translation>“{”前面没有选择器。</translation>
    </message>
    <message>
        <source>规则里面又出现了“{”：规则不能嵌套。</source>
        <translation>规则里面又出现了“{”：规则不能嵌套。</translation>
    </message>
    <message>
        <source>“{”没有与它配对的“}”。</source>
        <translation>“{”没有与它配对的“}”。</translation>
    </message>
    <message>
        <source>样式表末尾的选择器后面没有 { } 块。</source>
        <translation>样式表末尾的选择器后面没有 { } 块。</translation>
    </message>
    <message>
        <source>“:”后面应有名字；属性的设置要写在 { } 块里。</source>
        <translation>“:”后面应有名字；属性的设置要写在 { } 块里。</translation>
    </message>
    <message>
        <source>“(”必须紧跟在函数名后面，中间不能有空白。</source>
        <translation>“(”必须紧跟在函数名后面，中间不能有空白。</translation>
    </message>
    <message>
        <source>“(”没有与它配对的“)”。</source>
        <translation>“(”没有与它配对的“)”。</translation>
    </message>
    <message>
        <source>“(”在%1之前没有与它配对的“)”。</source>
        <translation>“(”在%1之前没有与它配对的“)”。</translation>
    </message>
    <message>
        <source>括号嵌套超过了 %1 层。</source>
        <translation>括号嵌套超过了 %1 层。</translation>
    </message>
    <message>
        <source>%1不能写在函数的括号里。</source>
        <translation>%1不能写在函数的括号里。</translation>
    </message>
    <message>
        <source>“!”后面只能跟 important。</source>
        <translation>“!”后面只能跟 important。</translation>
    </message>
    <message>
        <source>颜色“%1”写得不对：要写成 #rgb、#rrggbb 或 #aarrggbb。</source>
        <translation>颜色“%1”写得不对：要写成 #rgb、#rrggbb 或 #aarrggbb。</translation>
    </message>
    <message>
        <source>url( 没有与它配对的“)”。</source>
        <translation>url( 没有与它配对的“)”。</translation>
    </message>
    <message>
        <source>url(...) 里必须正好是一个图片文件名。</source>
        <translation>url(...) 里必须正好是一个图片文件名。</translation>
    </message>
    <message>
        <source>这里应有%1，却是%2。</source>
        <translation>这里应有%1，却是%2。</translation>
    </message>
    <message>
        <source>文件太大，不会是皮肤文件（%1 字节，最多 %2 字节）。</source>
        <translation>文件太大，不会是皮肤文件（%1 字节，最多 %2 字节）。</translation>
    </message>
    <message>
        <source>文件以字节顺序标记开头；请存成不带该标记的 UTF-8 文本。</source>
        <translation>文件以字节顺序标记开头；请存成不带该标记的 UTF-8 文本。</translation>
    </message>
    <message>
        <source>文件中间有一个字节顺序标记。</source>
        <translation>文件中间有一个字节顺序标记。</translation>
    </message>
    <message>
        <source>这一行以回车符加换行符结尾；请存成只用换行符的文件。</source>
        <translation>这一行以回车符加换行符结尾；请存成只用换行符的文件。</translation>
    </message>
    <message>
        <source>行中有一个不在行尾的回车符。</source>
        <translation>行中有一个不在行尾的回车符。</translation>
    </message>
    <message>
        <source>文件里有二进制数据或不是 UTF-8 的文字（字节 0x%1）。</source>
        <translation>文件里有二进制数据或不是 UTF-8 的文字（字节 0x%1）。</translation>
    </message>
    <message>
        <source>文件里有二进制数据（控制字符 0x%1）。</source>
        <translation>文件里有二进制数据（控制字符 0x%1）。</translation>
    </message>
    <message>
        <source>文件是空的。</source>
        <translation>文件是空的。</translation>
    </message>
    <message>
        <source>这不是皮肤文件：里面没有写明 Format 的 [Skin] 节。</source>
        <translation>这不是皮肤文件：里面没有写明 Format 的 [Skin] 节。</translation>
    </message>
    <message>
        <source>这不是皮肤文件：皮肤文件必须以 [Skin] 节开头。</source>
        <translation>这不是皮肤文件：皮肤文件必须以 [Skin] 节开头。</translation>
    </message>
    <message>
        <source>节的标题“%1”写得不对。</source>
        <translation>节的标题“%1”写得不对。</translation>
    </message>
    <message>
        <source>[Skin] 节必须以 Format = %1 开头。</source>
        <translation>[Skin] 节必须以 Format = %1 开头。</translation>
    </message>
    <message>
        <source>Format 必须是整数，而不是“%1”。</source>
        <translation>Format 必须是整数，而不是“%1”。</translation>
    </message>
    <message>
        <source>这个文件是给更新版本的程序用的（格式 %1；本程序读的是格式 %2）。</source>
        <translation>这个文件是给更新版本的程序用的（格式 %1；本程序读的是格式 %2）。</translation>
    </message>
    <message>
        <source>没有 [%1] 这样的节。</source>
        <translation>没有 [%1] 这样的节。</translation>
    </message>
    <message>
        <source>[%1] 节出现了两次（第一次在第 %2 行）。</source>
        <translation>[%1] 节出现了两次（第一次在第 %2 行）。</translation>
    </message>
    <message>
        <source>这里应是 [节名]、“键 = 值”或注释，而不是“%1”。</source>
        <translation>这里应是 [节名]、“键 = 值”或注释，而不是“%1”。</translation>
    </message>
    <message>
        <source>键名“%1”写得不对。</source>
        <translation>键名“%1”写得不对。</translation>
    </message>
    <message>
        <source>[%2] 节里没有“%1”这个键。</source>
        <translation>[%2] 节里没有“%1”这个键。</translation>
    </message>
    <message>
        <source>[%2] 节的 %1 设了两次。</source>
        <translation>[%2] 节的 %1 设了两次。</translation>
    </message>
    <message>
        <source>[%2] 节 %1 的颜色“%3”写得不对：颜色要写成 #RRGGBB。</source>
        <translation>[%2] 节 %1 的颜色“%3”写得不对：颜色要写成 #RRGGBB。</translation>
    </message>
    <message>
        <source>[%2] 节 %1 的填充“%3”写得不对：要写成 #RRGGBB、gradient(#RRGGBB, #RRGGBB) 或 hgradient(...)。</source>
        <translation>[%2] 节 %1 的填充“%3”写得不对：要写成 #RRGGBB、gradient(#RRGGBB, #RRGGBB) 或 hgradient(...)。</translation>
    </message>
    <message>
        <source>[%2] 节 %1 的渐变缺少右括号。</source>
        <translation>[%2] 节 %1 的渐变缺少右括号。</translation>
    </message>
    <message>
        <source>渐变要有 %3 到 %4 种颜色，[%2] 节的 %1 却有 %5 种。</source>
        <translation>渐变要有 %3 到 %4 种颜色，[%2] 节的 %1 却有 %5 种。</translation>
    </message>
    <message>
        <source>[%2] 节的 %1 必须是 %3 到 %4 之间的整数，而不是“%5”。</source>
        <translation>[%2] 节的 %1 必须是 %3 到 %4 之间的整数，而不是“%5”。</translation>
    </message>
    <message>
        <source>[%2] 节的 %1 必须有 %3 到 %4 个字符。</source>
        <translation>[%2] 节的 %1 必须有 %3 到 %4 个字符。</translation>
    </message>
    <message>
        <source>url(%1) 必须是皮肤所在文件夹里的一个图片文件名。</source>
        <translation>url(%1) 必须是皮肤所在文件夹里的一个图片文件名。</translation>
    </message>
    <message>
        <source>缺少 [%1] 节。</source>
        <translation>缺少 [%1] 节。</translation>
    </message>
    <message>
        <source>[%2] 节缺少 %1。</source>
        <translation>[%2] 节缺少 %1。</translation>
    </message>
    <message>
        <source>它用到的图片“%1”读不出大小，不是能用的图片。</source>
        <translation>它用到的图片“%1”读不出大小，不是能用的图片。</translation>
    </message>
    <message>
        <source>它用到的图片“%1”有 %2×%3 像素，超过了每张图片最多 %4×%4 像素。</source>
        <translation>它用到的图片“%1”有 %2×%3 像素，超过了每张图片最多 %4×%4 像素。</translation>
    </message>
    <message>
        <source>它用到的图片合起来解码后超过了一个皮肤最多 %1 MB。</source>
        <translation>它用到的图片合起来解码后超过了一个皮肤最多 %1 MB。</translation>
    </message>
    <message>
        <source>无法读取皮肤文件“%1”（%2）。</source>
        <translation>无法读取皮肤文件“%1”（%2）。</translation>
    </message>
</context>
<context>
    <name>TSkinTitleBar</name>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TTargetDialog</name>
    <message>
        <source>目标点数</source>
        <translation>目标点数</translation>
    </message>
    <message>
        <source>要算成的数（%1 到 %2）：</source>
        <translation>要算成的数（%1 到 %2）：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TsuiMSNPopForm</name>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>你真行！！</source>
        <translation>你真行！！</translation>
    </message>
    <message>
        <source>正确，恭喜你！</source>
        <translation>正确，恭喜你！</translation>
    </message>
    <message>
        <source>输入错误！</source>
        <translation>输入错误！</translation>
    </message>
    <message>
        <source>答案错误，请校对！

计算结果为：%1 ！</source>
        <translation>答案错误，请校对！

计算结果为：%1 ！</translation>
    </message>
    <message>
        <source>输入错误</source>
        <translation>输入错误</translation>
    </message>
    <message>
        <source>数字至少有一个与扑克牌不符！</source>
        <translation>数字至少有一个与扑克牌不符！</translation>
    </message>
    <message>
        <source>您的输入有误！请重新校对输入。</source>
        <translation>您的输入有误！请重新校对输入。</translation>
    </message>
    <message>
        <source>查看答案</source>
        <translation>查看答案</translation>
    </message>
    <message>
        <source>答案错误，请校对！

计算结果为：%1，要算成 %2 ！</source>
        <translation>答案错误，请校对！

计算结果为：%1，要算成 %2 ！</translation>
    </message>
</context>
<context>
    <name>zumeko-cli</name>
    <message>
        <source>，</source>
        <translation>，</translation>
    </message>
    <message>
        <source>第 %1 局：%2</source>
        <translation>第 %1 局：%2</translation>
    </message>
    <message>
        <source>点数：%1</source>
        <translation>点数：%1</translation>
    </message>
    <message>
        <source>计算用时：%1 秒</source>
        <translation>计算用时：%1 秒</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME 和 HOME 都没有指明文件夹，所以没有成绩记录。</source>
        <translation>XDG_DATA_HOME 和 HOME 都没有指明文件夹，所以没有成绩记录。</translation>
    </message>
    <message>
        <source>成绩记录文件 %1 是较新版本的 Zumeko 写的（格式 %2），本程序不改动它，现在玩的局不会保存。</source>
        <translation>成绩记录文件 %1 是较新版本的 Zumeko 写的（格式 %2），本程序不改动它，现在玩的局不会保存。</translation>
    </message>
    <message>
        <source>成绩记录文件 %1 是较新版本的 Zumeko 写的（格式 %2），本程序不改动它，只显示其中能读懂的部分。</source>
        <translation>成绩记录文件 %1 是较新版本的 Zumeko 写的（格式 %2），本程序不改动它，只显示其中能读懂的部分。</translation>
    </message>
    <message>
        <source>无法使用 %1 中的成绩记录（%2），现在玩的局不会保存。</source>
        <translation>无法使用 %1 中的成绩记录（%2），现在玩的局不会保存。</translation>
    </message>
    <message>
        <source>无法使用 %1 中的成绩记录（%2）。</source>
        <translation>无法使用 %1 中的成绩记录（%2）。</translation>
    </message>
    <message>
        <source>打印 EXPR 的精确值：一个整数，或最简的 p/q，符号在 p 上。输入有误时在标准错误
上打印原因，退出码为 2。不给 EXPR 时，每行读一个算式，打印它的值或
&quot;error: 原因&quot;（有一行出错则退出码为 2）。算式按游戏读入的方式读：记号之间的
空白不计，全角的数字、运算符和括号以及 × ÷ 都可以用。</source>
        <translation>打印 EXPR 的精确值：一个整数，或最简的 p/q，符号在 p 上。输入有误时在标准错误
上打印原因，退出码为 2。不给 EXPR 时，每行读一个算式，打印它的值或
&quot;error: 原因&quot;（有一行出错则退出码为 2）。算式按游戏读入的方式读：记号之间的
空白不计，全角的数字、运算符和括号以及 × ÷ 都可以用。</translation>
    </message>
    <message>
        <source>像“发牌”按钮那样发一手牌：随机数以当天的毫秒时刻为种子，每种花色一张，一直
重发到这手牌有解为止。给出 MS 时，第一次发牌时钟读数为 MS，每重发一次多一毫秒，
所以同样的 MS 总是发同样的牌。难度不是 any（默认）时，一直重发到这手牌也落在
该难度内（见 rate）。
打印牌、点数和求解器的算式；给出难度时还打印这手牌的评级。</source>
        <translation>像“发牌”按钮那样发一手牌：随机数以当天的毫秒时刻为种子，每种花色一张，一直
重发到这手牌有解为止。给出 MS 时，第一次发牌时钟读数为 MS，每重发一次多一毫秒，
所以同样的 MS 总是发同样的牌。难度不是 any（默认）时，一直重发到这手牌也落在
该难度内（见 rate）。
打印牌、点数和求解器的算式；给出难度时还打印这手牌的评级。</translation>
    </message>
    <message>
        <source>用法：%1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>终端里的 24 点游戏，用的是游戏自己的求解器和判定。</source>
        <translation>终端里的 24 点游戏，用的是游戏自己的求解器和判定。</translation>
    </message>
    <message>
        <source>命令：</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>没有 &apos;%1&apos; 这个命令（试试 &apos;zumeko-cli --help&apos;）</source>
        <translation>没有 &apos;%1&apos; 这个命令（试试 &apos;zumeko-cli --help&apos;）</translation>
    </message>
    <message>
        <source>只接受一个命令，而不是 %1 个</source>
        <translation>只接受一个命令，而不是 %1 个</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 不是整数</source>
        <translation>&apos;%1&apos; 不是整数</translation>
    </message>
    <message>
        <source>需要四个牌的点数，却有 %1 个</source>
        <translation>需要四个牌的点数，却有 %1 个</translation>
    </message>
    <message>
        <source>没有给出命令（试试 &apos;zumeko-cli --help&apos;）</source>
        <translation>没有给出命令（试试 &apos;zumeko-cli --help&apos;）</translation>
    </message>
    <message>
        <source>--lang 需要一个值：zh 或 en</source>
        <translation>--lang 需要一个值：zh 或 en</translation>
    </message>
    <message>
        <source>--lang 的值是 zh 或 en，不是 &apos;%1&apos;</source>
        <translation>--lang 的值是 zh 或 en，不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--steps 的值是 1、2 或 3，不是 &apos;%1&apos;</source>
        <translation>--steps 的值是 1、2 或 3，不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 需要一个值</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>没有 &apos;%1&apos; 这个选项</source>
        <translation>没有 &apos;%1&apos; 这个选项</translation>
    </message>
    <message>
        <source>--difficulty 的值是 any、easy、medium 或 hard，不是 &apos;%1&apos;</source>
        <translation>--difficulty 的值是 any、easy、medium 或 hard，不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>需要牌的点数和一个算式</source>
        <translation>需要牌的点数和一个算式</translation>
    </message>
    <message>
        <source>--time 的值是从午夜起的毫秒数，0 到 %1，不是 &apos;%2&apos;</source>
        <translation>--time 的值是从午夜起的毫秒数，0 到 %1，不是 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>没有 &apos;%1&apos; 这个参数</source>
        <translation>没有 &apos;%1&apos; 这个参数</translation>
    </message>
    <message>
        <source>这一行超过了 %1 MiB</source>
        <translation>这一行超过了 %1 MiB</translation>
    </message>
    <message>
        <source>打印求解器为一手牌找到的算式</source>
        <translation>打印求解器为一手牌找到的算式</translation>
    </message>
    <message>
        <source>打印一个算式的精确值</source>
        <translation>打印一个算式的精确值</translation>
    </message>
    <message>
        <source>像游戏那样判定一个答案</source>
        <translation>像游戏那样判定一个答案</translation>
    </message>
    <message>
        <source>打印游戏对算式 EXPR 和点数 A..D 给出的提示：先是标题，然后是一行消息。答案正确
时退出码为 0，否则为 1；EXPR 为空时在标准错误上说明，退出码为 2。
不给参数时，从标准输入每行读点数和算式（&quot;A,B,C,D EXPR&quot;），每行打印
&quot;A B C D -&gt; 标题 消息&quot;（有一个答案不对则退出码为 1，有一行出错则为 2）。</source>
        <translation>打印游戏对算式 EXPR 和点数 A..D 给出的提示：先是标题，然后是一行消息。答案正确
时退出码为 0，否则为 1；EXPR 为空时在标准错误上说明，退出码为 2。
不给参数时，从标准输入每行读点数和算式（&quot;A,B,C,D EXPR&quot;），每行打印
&quot;A B C D -&gt; 标题 消息&quot;（有一个答案不对则退出码为 1，有一行出错则为 2）。</translation>
    </message>
    <message>
        <source>像“开始发牌”按钮那样发一手牌</source>
        <translation>像“开始发牌”按钮那样发一手牌</translation>
    </message>
    <message>
        <source>列出一手牌的所有不同解法</source>
        <translation>列出一手牌的所有不同解法</translation>
    </message>
    <message>
        <source>打印用 + - * / 和括号把这些点数算成 N（不给时为 24）的所有不同算法，每个点数
用一次：每行一个，按字节顺序，最后是个数；没有解时只打印“无解”。有解时退出码
为 0，没有为 1。只是写法不同的同一种算法（交换或重组加数、因数，a-(b-c) 与
a-b+c 等）只算一次。
不给点数时，每行读一手牌，打印它的点数和个数（或“无解”）。</source>
        <translation>打印用 + - * / 和括号把这些点数算成 N（不给时为 24）的所有不同算法，每个点数
用一次：每行一个，按字节顺序，最后是个数；没有解时只打印“无解”。有解时退出码
为 0，没有为 1。只是写法不同的同一种算法（交换或重组加数、因数，a-(b-c) 与
a-b+c 等）只算一次。
不给点数时，每行读一手牌，打印它的点数和个数（或“无解”）。</translation>
    </message>
    <message>
        <source>评定一手牌有多难</source>
        <translation>评定一手牌有多难</translation>
    </message>
    <message>
        <source>打印这手牌有多难：难度（easy、medium 或 hard）和 0 到 100 的分数，例如
&quot;hard 95&quot;；算不出 24 时打印“无解”，退出码为 1。评级按玩家的解题用时拟合：
每种不同解法按最省事的算法计代价（乘积、除法、减法、分数、最后一步是加法、
不能整除目标的中间结果），几种解法合起来看，不同的点数越少越容易。不给点数时，
每行读一手牌，每手打印 &quot;A B C D -&gt; BAND SCORE&quot;。</source>
        <translation>打印这手牌有多难：难度（easy、medium 或 hard）和 0 到 100 的分数，例如
&quot;hard 95&quot;；算不出 24 时打印“无解”，退出码为 1。评级按玩家的解题用时拟合：
每种不同解法按最省事的算法计代价（乘积、除法、减法、分数、最后一步是加法、
不能整除目标的中间结果），几种解法合起来看，不同的点数越少越容易。不给点数时，
每行读一手牌，每手打印 &quot;A B C D -&gt; BAND SCORE&quot;。</translation>
    </message>
    <message>
        <source>打印一手牌最简单解法的前几步</source>
        <translation>打印一手牌最简单解法的前几步</translation>
    </message>
    <message>
        <source>打印这手牌最简单解法的前 N 步（1 到 3；不给时为 1），每行一步，例如
&quot;8 / 3 = 8/3&quot;；没有解时打印“无解”，退出码为 1。不给点数时，每行读
一手牌，打印 &quot;A B C D -&gt; STEP; STEP; STEP&quot;（N 步，不给时为 3）。</source>
        <translation>打印这手牌最简单解法的前 N 步（1 到 3；不给时为 1），每行一步，例如
&quot;8 / 3 = 8/3&quot;；没有解时打印“无解”，退出码为 1。不给点数时，每行读
一手牌，打印 &quot;A B C D -&gt; STEP; STEP; STEP&quot;（N 步，不给时为 3）。</translation>
    </message>
    <message>
        <source>统计没有解的牌和各难度的牌</source>
        <translation>统计没有解的牌和各难度的牌</translation>
    </message>
    <message>
        <source>在终端里玩 24 点</source>
        <translation>在终端里玩 24 点</translation>
    </message>
    <message>
        <source>打印成绩记录的汇总</source>
        <translation>打印成绩记录的汇总</translation>
    </message>
    <message>
        <source>&apos;zumeko-cli help COMMAND&apos; 或 &apos;zumeko-cli COMMAND --help&apos; 说明一个命令；
&apos;zumeko-cli --version&apos; 打印版本。读标准输入的命令都拒绝长于 1 MiB 的行。
&apos;--lang zh|en&apos; 写在命令行的任何位置，选择所有显示文字的语言（默认用桌面的语言）。</source>
        <translation>&apos;zumeko-cli help COMMAND&apos; 或 &apos;zumeko-cli COMMAND --help&apos; 说明一个命令；
&apos;zumeko-cli --version&apos; 打印版本。读标准输入的命令都拒绝长于 1 MiB 的行。
&apos;--lang zh|en&apos; 写在命令行的任何位置，选择所有显示文字的语言（默认用桌面的语言）。</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>中等</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>评为%1的点数组合：%2 种（有解的共 %3 种）</source>
        <translation>评为%1的点数组合：%2 种（有解的共 %3 种）</translation>
    </message>
    <message>
        <source>牌：%1</source>
        <translation>牌：%1</translation>
    </message>
    <message>
        <source>解法：%1</source>
        <translation>解法：%1</translation>
    </message>
    <message>
        <source>发牌次数：%1</source>
        <translation>发牌次数：%1</translation>
    </message>
    <message>
        <source>评级：%1</source>
        <translation>评级：%1</translation>
    </message>
    <message>
        <source>共 1 种不同解法</source>
        <translation>共 1 种不同解法</translation>
    </message>
    <message>
        <source>共 %1 种不同解法</source>
        <translation>共 %1 种不同解法</translation>
    </message>
    <message>
        <source>恰好只有一种不同解法的点数组合：%1 种（共 %2 种）</source>
        <translation>恰好只有一种不同解法的点数组合：%1 种（共 %2 种）</translation>
    </message>
    <message>
        <source>不同解法最多的点数组合：%2（%1 种）</source>
        <translation>不同解法最多的点数组合：%2（%1 种）</translation>
    </message>
    <message>
        <source>没有解的点数组合：%1 种（共 %2 种）</source>
        <translation>没有解的点数组合：%1 种（共 %2 种）</translation>
    </message>
    <message>
        <source>没有解的抽法：%1 种（共 %2 种）</source>
        <translation>没有解的抽法：%1 种（共 %2 种）</translation>
    </message>
    <message>
        <source>无解</source>
        <translation>无解</translation>
    </message>
    <message>
        <source>--jqk 的值是 10 或 11-13，不是 &apos;%1&apos;</source>
        <translation>--jqk 的值是 10 或 11-13，不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--target 的值是 %1 到 %2 的整数，不是 &apos;%3&apos;</source>
        <translation>--target 的值是 %1 到 %2 的整数，不是 &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--power 的值是 on 或 off，不是 &apos;%1&apos;</source>
        <translation>--power 的值是 on 或 off，不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>点数太多：一手牌是四个点数，却有 %1 个</source>
        <translation>点数太多：一手牌是四个点数，却有 %1 个</translation>
    </message>
    <message>
        <source>牌的点数是 1 到 %1，不是 %2</source>
        <translation>牌的点数是 1 到 %1，不是 %2</translation>
    </message>
    <message>
        <source>按给出的顺序打印求解器为这四个点数找到的算式，没有解时打印“无解”；找到时
退出码为 0，找不到为 1。点数是游戏按规则发的牌，1 到 10（--jqk 11-13 时 1 到 13），
所以打印的每个算式 eval 和 check 都接受。
不给点数时，从标准输入每行读一手牌（四个点数，用空白或逗号隔开），每手牌打印
一行 &quot;A B C D -&gt; 算式&quot;（没有解时为“无解”，退出码则为 1；不是一手牌的行打印
&quot;error: 原因&quot;，退出码则为 2）。</source>
        <translation>按给出的顺序打印求解器为这四个点数找到的算式，没有解时打印“无解”；找到时
退出码为 0，找不到为 1。点数是游戏按规则发的牌，1 到 10（--jqk 11-13 时 1 到 13），
所以打印的每个算式 eval 和 check 都接受。
不给点数时，从标准输入每行读一手牌（四个点数，用空白或逗号隔开），每手牌打印
一行 &quot;A B C D -&gt; 算式&quot;（没有解时为“无解”，退出码则为 1；不是一手牌的行打印
&quot;error: 原因&quot;，退出码则为 2）。</translation>
    </message>
    <message>
        <source>统计没有解的牌：在规则允许的四个点数的所有组合里（1..10 有 715 种，1..13 有
1,820 种），以及四张牌点数的 28,561 种等可能抽法里；
再统计有解的组合在各难度中各有多少（见 rate）。
--distinct 再加上恰好只有一种不同解法的组合数，以及解法最多的组合。</source>
        <translation>统计没有解的牌：在规则允许的四个点数的所有组合里（1..10 有 715 种，1..13 有
1,820 种），以及四张牌点数的 28,561 种等可能抽法里；
再统计有解的组合在各难度中各有多少（见 rate）。
--distinct 再加上恰好只有一种不同解法的组合数，以及解法最多的组合。</translation>
    </message>
    <message>
        <source>RULES 是游戏的规则，发牌、求解、评级、提示、判定和列出解法都按它来：
  --jqk 10|11-13    J Q K 算 10（默认），或算 11、12、13（点数于是为 1 到 13）
  --target N        要算成的数，1 到 100（默认 24）
  --power on|off    是否允许乘方 ^（默认 on；eval 只接受这一个）</source>
        <translation>RULES 是游戏的规则，发牌、求解、评级、提示、判定和列出解法都按它来：
  --jqk 10|11-13    J Q K 算 10（默认），或算 11、12、13（点数于是为 1 到 13）
  --target N        要算成的数，1 到 100（默认 24）
  --power on|off    是否允许乘方 ^（默认 on；eval 只接受这一个）</translation>
    </message>
    <message>
        <source>本局：%1</source>
        <translation>本局：%1</translation>
    </message>
    <message>
        <source>算%1点：用 %2 和括号把四个点数算成 %1，每个点数只用一次。
输入 h 看提示（先是第一步，再是下一步，最后是整个答案），? 查看答案，
空行重新发牌，q 或输入结束时退出。
</source>
        <translation>算%1点：用 %2 和括号把四个点数算成 %1，每个点数只用一次。
输入 h 看提示（先是第一步，再是下一步，最后是整个答案），? 查看答案，
空行重新发牌，q 或输入结束时退出。
</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME 和 HOME 都没有指明文件夹，现在玩的局不会保存。</source>
        <translation>XDG_DATA_HOME 和 HOME 都没有指明文件夹，现在玩的局不会保存。</translation>
    </message>
    <message>
        <source>打印当天的每日一题</source>
        <translation>打印当天的每日一题</translation>
    </message>
    <message>
        <source>打印某一天（不给时为本地的今天）的五手每日一题，每行一手：牌、点数和评级。
两手简单、两手中等、一手困难，按默认规则；同一天在每台机器上、每种语言和
时区里都一样（见 docs/daily.md）。&apos;zumeko-cli play --daily&apos; 玩今天的五手。</source>
        <translation>打印某一天（不给时为本地的今天）的五手每日一题，每行一手：牌、点数和评级。
两手简单、两手中等、一手困难，按默认规则；同一天在每台机器上、每种语言和
时区里都一样（见 docs/daily.md）。&apos;zumeko-cli play --daily&apos; 玩今天的五手。</translation>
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
        <translation>在终端里玩 24 点：每局发一手牌（按给出的难度，同 deal）并显示出来；输入答案，
游戏会判定并给出到此的用时，计时一直走到答对为止，答对后发下一手牌；&apos;h&apos; 看
提示（先是第一步，再是前两步，然后是整个解法），&apos;?&apos; 看提示所指向的解法，空行
重新发牌。&apos;q&apos; 或输入结束则退出。每局结束时（下一次发牌时或退出时）都记入成绩
记录（见 records）；--no-record 什么都不记。
--daily 玩今天的五手每日一题，最后打印可以分享的一行；每手每天只记第一次。
--practice 发成绩记录里没解出、看过提示或答案、或用时超过自己中位数两倍的牌，
按 1、3、7 天的间隔再发，不同的两天都独立解出后不再发；没有时照常发牌。
--challenge SECONDS 限时挑战：答对一手得一分并立刻发下一手，空行跳过，不能看
提示或答案；时间到或退出时打印成绩，最后一行是 &apos;score: N&apos;。</translation>
    </message>
    <message>
        <source>--daily、--practice 和 --challenge 只能选一个</source>
        <translation>--daily、--practice 和 --challenge 只能选一个</translation>
    </message>
    <message>
        <source>--challenge 的值是 1 到 %1 秒，不是 &apos;%2&apos;</source>
        <translation>--challenge 的值是 1 到 %1 秒，不是 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>剩余时间：%1，得分：%2</source>
        <translation>剩余时间：%1，得分：%2</translation>
    </message>
    <message>
        <source>每日一题 %1：第 %2/%3 手（重玩，不计）</source>
        <translation>每日一题 %1：第 %2/%3 手（重玩，不计）</translation>
    </message>
    <message>
        <source>每日一题 %1：第 %2/%3 手</source>
        <translation>每日一题 %1：第 %2/%3 手</translation>
    </message>
    <message>
        <source>没有要练习的错题，照常发牌</source>
        <translation>没有要练习的错题，照常发牌</translation>
    </message>
    <message>
        <source>今天的错题都练完了，照常发牌</source>
        <translation>今天的错题都练完了，照常发牌</translation>
    </message>
    <message>
        <source>错题练习：还有 %1 手</source>
        <translation>错题练习：还有 %1 手</translation>
    </message>
    <message>
        <source>挑战结束</source>
        <translation>挑战结束</translation>
    </message>
    <message>
        <source>这个设置的最好成绩：%1</source>
        <translation>这个设置的最好成绩：%1</translation>
    </message>
    <message>
        <source>名次：%1 / %2</source>
        <translation>名次：%1 / %2</translation>
    </message>
    <message>
        <source>解出 %1 手：</source>
        <translation>解出 %1 手：</translation>
    </message>
    <message>
        <source>没解出 %1 手：</source>
        <translation>没解出 %1 手：</translation>
    </message>
    <message>
        <source>限时挑战中不能看提示或答案</source>
        <translation>限时挑战中不能看提示或答案</translation>
    </message>
    <message>
        <source>--date 的值是 1970-01-01 到 9999-12-31 之间的日期，不是 &apos;%1&apos;</source>
        <translation>--date 的值是 1970-01-01 到 9999-12-31 之间的日期，不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>牌：%1；点数：%2；评级：%3</source>
        <translation>牌：%1；点数：%2；评级：%3</translation>
    </message>
    <message>
        <source>成绩记录文件 %1 已损坏（%2），已改名为 %3 保存；能读出的 %4 局已存入新的记录文件。</source>
        <translation>成绩记录文件 %1 已损坏（%2），已改名为 %3 保存；能读出的 %4 局已存入新的记录文件。</translation>
    </message>
    <message>
        <source>成绩记录文件 %1 已损坏，但无法改名保存（%2），文件原样留着；成绩不会保存。</source>
        <translation>成绩记录文件 %1 已损坏，但无法改名保存（%2），文件原样留着；成绩不会保存。</translation>
    </message>
    <message>
        <source>成绩记录的日志文件 %1 没有对应的记录文件，已改名为 %2 保存。</source>
        <translation>成绩记录的日志文件 %1 没有对应的记录文件，已改名为 %2 保存。</translation>
    </message>
    <message>
        <source>成绩记录文件 %1 正被另一个程序占用；成绩先记在内存里，等它空出来再写入，最迟在退出时。</source>
        <translation>成绩记录文件 %1 正被另一个程序占用；成绩先记在内存里，等它空出来再写入，最迟在退出时。</translation>
    </message>
    <message>
        <source>有 %1 局无法保存到 %2（%3）。</source>
        <translation>有 %1 局无法保存到 %2（%3）。</translation>
    </message>
    <message>
        <source>旧的成绩记录 %1 已导入 %2 局，另有 %3 行已损坏、无法读取；原文件已改名为 %4 保存。</source>
        <translation>旧的成绩记录 %1 已导入 %2 局，另有 %3 行已损坏、无法读取；原文件已改名为 %4 保存。</translation>
    </message>
    <message>
        <source>旧的成绩记录 %1 无法导入（%2），已改名为 %3 保存。</source>
        <translation>旧的成绩记录 %1 无法导入（%2），已改名为 %3 保存。</translation>
    </message>
    <message>
        <source>旧的成绩记录 %1 无法导入（%2），文件原样留着。</source>
        <translation>旧的成绩记录 %1 无法导入（%2），文件原样留着。</translation>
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
        <translation>以 &apos;key: value&apos; 行打印 $XDG_DATA_HOME/zumeko/records.sqlite3（默认在
~/.local/share/zumeko/）中所记各局的汇总：rounds（局数）、solved（解出）、
unaided（没有看解法或提示就解出）、skipped（发了牌却什么也没试）、unaided 的
最快和中位用时（秒，一位小数，没有时为 &apos;-&apos;），以及连续 unaided 的局数和最长连续
局数。各难度接着各有同样的几行，键前加难度名（&apos;easy rounds: 3&apos;）；没有局的一组
只打印它的 rounds 行。--csv 打印表头和每局一行，--json 每局一行 JSON。文件的
问题在标准错误上说明。
模式的数字最后打印：challenges（结束的限时挑战数）、challenge best、challenge recent
（最近 10 次的得分）、daily days（玩过每日一题的天数）、daily streak、daily today
（今天五手的 ●○·）、practice hands（错题练习的牌数）、practice due（今天该练的）、
practice solves（离开列表路上的独立解出次数）。</translation>
    </message>
</context>
</TS>
