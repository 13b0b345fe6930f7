<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ChartPage</name>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Stack (%1)</source>
        <translation>Pilha (%1)</translation>
    </message>
    <message>
        <source>Stack&apos;s offset (%1)</source>
        <translation>Excentr. pilha (%1)</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Qtd.</translation>
    </message>
    <message>
        <source>too many blades to search</source>
        <translation>lâminas demais para buscar</translation>
    </message>
</context>
<context>
    <name>DialCorrection</name>
    <message>
        <source>Correct from a dial reading</source>
        <translation>Corrigir pelo relógio</translation>
    </message>
    <message>
        <source>Part, jaws and offset wanted</source>
        <translation>Peça, castanhas e excentricidade desejada</translation>
    </message>
    <message>
        <source>Shim used</source>
        <translation>Calço usado</translation>
    </message>
    <message>
        <source>Dial reading (total swing)</source>
        <translation>Relógio (variação total)</translation>
    </message>
    <message>
        <source>Dial reading</source>
        <translation>Leitura do relógio</translation>
    </message>
    <message>
        <source>What the reading says</source>
        <translation>O que a leitura indica</translation>
    </message>
    <message>
        <source>The part runs at an offset of</source>
        <translation>A peça gira com uma excentricidade de</translation>
    </message>
    <message>
        <source>Offset the part runs at</source>
        <translation>Excentricidade com que a peça gira</translation>
    </message>
    <message>
        <source>The chuck&apos;s error</source>
        <translation>O erro da placa</translation>
    </message>
    <message>
        <source>Chuck&apos;s error</source>
        <translation>Erro da placa</translation>
    </message>
    <message>
        <source>Shim to use instead</source>
        <translation>Calço a usar no lugar</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Shims on any jaw…</source>
        <translation>Calços em qualquer castanha…</translation>
    </message>
    <message>
        <source>Shims on any jaw</source>
        <translation>Calços em qualquer castanha</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>How the stack is chosen</source>
        <translation>Como a pilha é escolhida</translation>
    </message>
    <message>
        <source>Its stack from the drawer</source>
        <translation>Pilha da gaveta</translation>
    </message>
    <message>
        <source>Its stack of blades</source>
        <translation>Pilha de lâminas desse calço</translation>
    </message>
    <message>
        <source>Where the stack puts the part</source>
        <translation>Onde a pilha coloca a peça</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Print a set-up card</source>
        <translation>Imprimir uma ficha de montagem</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Salvar como PDF…</translation>
    </message>
    <message>
        <source>Save a set-up card as PDF</source>
        <translation>Salvar uma ficha de montagem como PDF</translation>
    </message>
    <message>
        <source>Check the set-up</source>
        <translation>Verifique a montagem</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>“%1” não é um valor de ponto flutuante válido</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operação de ponto flutuante inválida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisão de ponto flutuante por zero</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Estouro de ponto flutuante</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Packing thickness</source>
        <translation>Espessura do calço</translation>
    </message>
    <message>
        <source>Part Diameter</source>
        <translation>Diâmetro da peça</translation>
    </message>
    <message>
        <source>Offset required</source>
        <translation>Excentr. desejada</translation>
    </message>
    <message>
        <source>Jaw Width</source>
        <translation>Largura da castanha</translation>
    </message>
    <message>
        <source>Packing thickness result</source>
        <translation>Resultado: espessura do calço</translation>
    </message>
    <message>
        <source>Set-up illustration</source>
        <translation>Ilustração da montagem</translation>
    </message>
    <message>
        <source>Compliments of </source>
        <translation>Cortesia de </translation>
    </message>
    <message>
        <source>Maker&apos;s web site</source>
        <translation>Site do fabricante</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Part diameter</source>
        <translation>Diâmetro da peça</translation>
    </message>
    <message>
        <source>Jaw width</source>
        <translation>Largura da castanha</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Tools</source>
        <extracomment>The calculator&apos;s button that opens the menu of every tool</extracomment>
        <translation>Ferramentas</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About</source>
        <translation>Sobre o Kestrova</translation>
    </message>
    <message>
        <source>Maker&apos;s web site</source>
        <translation>Site do fabricante</translation>
    </message>
    <message>
        <source>My thanks to</source>
        <translation>Agradeço a</translation>
    </message>
    <message>
        <source>Credited person&apos;s web page</source>
        <translation>Página do autor da equação</translation>
    </message>
    <message>
        <source>for the use of his equation</source>
        <translation>pelo uso da sua equação,</translation>
    </message>
    <message>
        <source>behind this software.</source>
        <translation>base deste software.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Licence and Warranty

This software was distributed to you free
of charge. It is provided &quot;as is&quot;, without
warranty of any kind, either express or
implied, including but not limited to the
implied warranty of fitness for a
particular purpose. The entire risk as to
its quality and performance is with you.

You use this software at your own
discretion and risk. You alone are
responsible for validating its output
before you rely on it for any work. The
author may change this software or its
documentation at any time and without
notice to you.

The author makes no warranty that:
1. the software will meet your
   requirements;
2. the software will be secure or free
   of errors;
3. the results obtained from its use will
   be effective, accurate or reliable;
4. its quality will meet your
   expectations.</source>
        <translation>Licença e garantia

Este software foi distribuído a você
gratuitamente. Ele é fornecido “no estado
em que se encontra”, sem garantia de
qualquer tipo, expressa ou implícita,
incluindo, entre outras, a garantia
implícita de adequação a uma finalidade
específica. Todo o risco quanto à sua
qualidade e ao seu desempenho é seu.

Você usa este software por sua própria
conta e risco. Somente você é
responsável por verificar os resultados
antes de confiar neles em qualquer
trabalho. O autor pode alterar este
software ou a sua documentação a
qualquer momento e sem aviso prévio.

O autor não garante que:
1. o software atenderá aos seus
   requisitos;
2. o software será seguro ou livre
   de erros;
3. os resultados obtidos com o seu uso
   serão eficazes, exatos ou confiáveis;
4. a sua qualidade atenderá às suas
   expectativas.</translation>
    </message>
    <message>
        <source>Licence and warranty</source>
        <translation>Licença e garantia</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the box that says the guide could not be shown (Help, F1)</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>The guide is not installed with this copy of Kestrova. It was looked for in:
%1</source>
        <extracomment>Shown for Help (F1) when the guide&apos;s pages are not found; %1 lists the folders looked in, one a line</extracomment>
        <translation>O guia não está instalado com esta cópia do Kestrova. Ele foi procurado em:
%1</translation>
    </message>
    <message>
        <source>No web browser opened the guide. Open this page in one:
%1</source>
        <extracomment>Shown for Help (F1) when no web browser opened the guide&apos;s page; %1 is the page&apos;s file, to open by hand</extracomment>
        <translation>Nenhum navegador abriu o guia. Abra esta página em um navegador:
%1</translation>
    </message>
</context>
<context>
    <name>Illustration</name>
    <message>
        <source>Offset Required</source>
        <extracomment>The illustration&apos;s caption at the arrow of the offset, above the part</extracomment>
        <translation>Excentricidade</translation>
    </message>
    <message>
        <source>Packing</source>
        <extracomment>The illustration&apos;s caption for the packing, first of two lines</extracomment>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>The illustration&apos;s caption for the packing, second of two lines</extracomment>
        <translation>do calço</translation>
    </message>
    <message>
        <source>Jaw Width</source>
        <extracomment>The illustration&apos;s caption under the jaw</extracomment>
        <translation>Larg. castanha</translation>
    </message>
    <message>
        <source>Part Diameter</source>
        <extracomment>The illustration&apos;s caption under the part</extracomment>
        <translation>Diâmetro da peça</translation>
    </message>
</context>
<context>
    <name>PaperOutput</name>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Não é possível salvar %1: %2</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <extracomment>Shown while a long shim chart is laid out on pages, before they are printed or saved as a PDF</extracomment>
        <translation>Diagramando as páginas…</translation>
    </message>
    <message>
        <source>Page %1 of %2…</source>
        <extracomment>Shown while the pages of a long shim chart are printed or saved as a PDF</extracomment>
        <translation>Página %1 de %2…</translation>
    </message>
</context>
<context>
    <name>SetUpCard</name>
    <message>
        <source>Jaw</source>
        <translation>Castanha</translation>
    </message>
    <message>
        <source>Shim</source>
        <translation>Calço</translation>
    </message>
    <message>
        <source>Stack of blades</source>
        <translation>Pilha de lâminas</translation>
    </message>
    <message>
        <source>Stack off the shim by</source>
        <translation>Pilha difere do calço em</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2, in %3.</source>
        <translation>Diâmetro da peça %1, largura da castanha %2, em %3.</translation>
    </message>
    <message>
        <source>No printer is installed. Save as PDF keeps the set-up card as a file to print elsewhere.</source>
        <translation>Nenhuma impressora está instalada. “Salvar como PDF” guarda a ficha de montagem em um arquivo para imprimir em outro lugar.</translation>
    </message>
    <message>
        <source>Set-up card.pdf</source>
        <translation>Ficha de montagem.pdf</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>Under the heading of a set-up card that takes more than one page</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>ShimChart</name>
    <message>
        <source>Shim chart</source>
        <translation>Tabela de calços</translation>
    </message>
    <message>
        <source>Part and jaws</source>
        <translation>Peça e castanhas</translation>
    </message>
    <message>
        <source>Packing for each offset</source>
        <translation>Calço por excentricidade</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>First offset</source>
        <translation>Primeira excentricidade</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Last offset</source>
        <translation>Última excentricidade</translation>
    </message>
    <message>
        <source>step</source>
        <translation>passo</translation>
    </message>
    <message>
        <source>Offset step</source>
        <translation>Passo da excentricidade</translation>
    </message>
    <message>
        <source>Offset for each shim of your stock</source>
        <translation>Excentricidade dos seus calços</translation>
    </message>
    <message>
        <source>Shim</source>
        <translation>Calço</translation>
    </message>
    <message>
        <source>Shim thickness to add</source>
        <translation>Espessura do calço a adicionar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add shim</source>
        <translation>Adicionar calço</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove selected shims</source>
        <translation>Remover os calços selecionados</translation>
    </message>
    <message>
        <source>Offset for each packing</source>
        <translation>Excentricidade por calço</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy both tables</source>
        <translation>Copiar as duas tabelas</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Salvar como PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A column title with its unit: &quot;Offset (mm)&quot;</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>falls through</source>
        <extracomment>A chart cell past the fall-through limit: the part slips out between the unpacked jaws</extracomment>
        <translation>cai</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2</source>
        <translation>Diâmetro da peça %1, largura da castanha %2</translation>
    </message>
    <message>
        <source>The part falls through between the unpacked jaws beyond an offset of %1 (packing %2).</source>
        <translation>Acima de uma excentricidade de %1 (calço %2), a peça cai entre as castanhas sem calço.</translation>
    </message>
    <message>
        <source>Offset</source>
        <extracomment>Column titles: the part&apos;s offset, the packing (shim) thickness, the swing diameter (D + 2 x offset)</extracomment>
        <translation>Excentr.</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>Calço</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Ø de giro</translation>
    </message>
    <message>
        <source>%1, in %2. %3</source>
        <extracomment>The printed chart&apos;s second line: the part and jaws, the unit, the date</extracomment>
        <translation>%1, em %2. %3</translation>
    </message>
    <message>
        <source>How each stack is chosen</source>
        <translation>Como cada pilha é escolhida</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>How many of the shim</source>
        <translation>Quantidade do calço</translation>
    </message>
    <message>
        <source>Start from…</source>
        <translation>Começar com…</translation>
    </message>
    <message>
        <source>Start the stock from a common set</source>
        <translation>Começar o estoque com um jogo padrão</translation>
    </message>
    <message>
        <source>How many of this shim to add, or to hold with Set count</source>
        <translation>Quantos deste calço adicionar, ou manter com “Definir quantidade”</translation>
    </message>
    <message>
        <source>Set count</source>
        <translation>Definir quantidade</translation>
    </message>
    <message>
        <source>Set how many of the shim the stock holds</source>
        <translation>Definir quantos deste calço o estoque tem</translation>
    </message>
</context>
<context>
    <name>ShimsOnAnyJaw</name>
    <message>
        <source>Shims on any jaw</source>
        <translation>Calços em qualquer castanha</translation>
    </message>
    <message>
        <source>Part and jaws</source>
        <translation>Peça e castanhas</translation>
    </message>
    <message>
        <source>Offset wanted</source>
        <translation>Excentricidade desejada</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Excentricidade</translation>
    </message>
    <message>
        <source>Toward (degrees)</source>
        <translation>Direção (graus)</translation>
    </message>
    <message>
        <source>Toward, in degrees</source>
        <translation>Direção, em graus</translation>
    </message>
    <message>
        <source>Quick choice</source>
        <translation>Escolha rápida</translation>
    </message>
    <message>
        <source>Quick choice of direction</source>
        <translation>Escolha rápida da direção</translation>
    </message>
    <message>
        <source>Dial reading (to true up or correct)</source>
        <translation>Leitura do relógio (para centralizar ou corrigir)</translation>
    </message>
    <message>
        <source>Shims in use</source>
        <translation>Calços em uso</translation>
    </message>
    <message>
        <source>Shim in use under jaw 1</source>
        <translation>Calço em uso sob a castanha 1</translation>
    </message>
    <message>
        <source>Shim in use under jaw 2</source>
        <translation>Calço em uso sob a castanha 2</translation>
    </message>
    <message>
        <source>Shim in use under jaw 3</source>
        <translation>Calço em uso sob a castanha 3</translation>
    </message>
    <message>
        <source>Use the shims shown</source>
        <translation>Usar os calços mostrados</translation>
    </message>
    <message>
        <source>Total swing</source>
        <translation>Variação total</translation>
    </message>
    <message>
        <source>Dial reading, total swing</source>
        <translation>Leitura do relógio, variação total</translation>
    </message>
    <message>
        <source>Highest at (degrees)</source>
        <translation>Ponto alto em (graus)</translation>
    </message>
    <message>
        <source>Where the dial reads highest, in degrees</source>
        <translation>Onde o relógio marca o ponto mais alto, em graus</translation>
    </message>
    <message>
        <source>Shims to use</source>
        <translation>Calços a usar</translation>
    </message>
    <message>
        <source>Jaw 1</source>
        <translation>Castanha 1</translation>
    </message>
    <message>
        <source>Shim under jaw 1</source>
        <translation>Calço sob a castanha 1</translation>
    </message>
    <message>
        <source>Jaw 2</source>
        <translation>Castanha 2</translation>
    </message>
    <message>
        <source>Shim under jaw 2</source>
        <translation>Calço sob a castanha 2</translation>
    </message>
    <message>
        <source>Jaw 3</source>
        <translation>Castanha 3</translation>
    </message>
    <message>
        <source>Shim under jaw 3</source>
        <translation>Calço sob a castanha 3</translation>
    </message>
    <message>
        <source>What is missing or wrong</source>
        <translation>O que falta ou está errado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The chuck face, with the part and the shims</source>
        <translation>A face da placa, com a peça e os calços</translation>
    </message>
    <message>
        <source>Stack under jaw 1</source>
        <translation>Pilha sob a castanha 1</translation>
    </message>
    <message>
        <source>Stack under jaw 2</source>
        <translation>Pilha sob a castanha 2</translation>
    </message>
    <message>
        <source>Stack under jaw 3</source>
        <translation>Pilha sob a castanha 3</translation>
    </message>
    <message>
        <source>Where the stacks put the part&apos;s centre</source>
        <translation>Onde as pilhas colocam o centro da peça</translation>
    </message>
    <message>
        <source>How the stacks are chosen</source>
        <translation>Como as pilhas são escolhidas</translation>
    </message>
    <message>
        <source>Print a set-up card</source>
        <translation>Imprimir uma ficha de montagem</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Save a set-up card as PDF</source>
        <translation>Salvar uma ficha de montagem como PDF</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Salvar como PDF…</translation>
    </message>
</context>
<context>
    <name>SkinManager</name>
    <message>
        <source>Cannot load skin %1: %2</source>
        <translation>Não é possível carregar o tema %1: %2</translation>
    </message>
    <message>
        <source>Cannot use skin %1: it is not a style sheet Qt can read.</source>
        <translation>Não é possível usar o tema %1: não é uma folha de estilos que o Qt consiga ler.</translation>
    </message>
</context>
<context>
    <name>StackText</name>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>menos de %1</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exata</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 a mais</translation>
    </message>
    <message>
        <source>%1 under</source>
        <translation>%1 a menos</translation>
    </message>
    <message>
        <source>%1, none within %2</source>
        <translation>%1, nenhuma dentro de %2</translation>
    </message>
    <message>
        <source>Each stack is the nearest its shim the stock makes.</source>
        <translation>Cada pilha é a mais próxima do seu calço que o estoque permite.</translation>
    </message>
    <message>
        <source>Each stack is the fewest blades within %1 of its shim, or the nearest where none is.</source>
        <translation>Cada pilha é a de menos lâminas dentro de %1 do seu calço, ou a mais próxima onde não houver nenhuma.</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A blade taken more than once in a stack, and how many times: &quot;0.050mm × 199&quot;</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>⚠ The stack misses by %1: the nearest the drawer holds</source>
        <extracomment>A stack of blades far from the shim it stands for: the sign is a warning sign, kept in every language</extracomment>
        <translation>⚠ A pilha erra por %1: a mais próxima que a gaveta permite</translation>
    </message>
    <message>
        <source>⚠ misses by %1</source>
        <extracomment>After a chart&apos;s stack far from its packing; the sign is a warning sign, kept in every language</extracomment>
        <translation>⚠ erra por %1</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>inch</source>
        <extracomment>The inch&apos;s name in a column title or a label, &quot;Offset (inch)&quot;, and after an entry, &quot;Stacks within [0.002] inch&quot;: a word or an abbreviation that reads in both, as &quot;mm&quot; does</extracomment>
        <translation>pol.</translation>
    </message>
    <message>
        <source>inches</source>
        <extracomment>The inch&apos;s name after &quot;in&quot; in a sentence: &quot;Part diameter 2.000&quot;, jaw width 0.500&quot;, in inches.&quot;</extracomment>
        <translation>polegadas</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>With these settings<byte value="xd"/>work piece may fall through unpacked jaws.</source>
        <extracomment>The fall-through warning, two lines: the part slips out between the two jaws that have no shim</extracomment>
        <translation>Com estas configurações,<byte value="xd"/>a peça pode cair entre as castanhas sem calço.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Skip to the tool</source>
        <translation>Ir para a ferramenta</translation>
    </message>
    <message>
        <source>This browser does not keep what you enter here (its storage is full or turned off): it is lost when the page closes. The answers are not affected.</source>
        <translation>Este navegador não guarda o que você digita aqui (o armazenamento está cheio ou desativado): tudo se perde ao fechar a página. Os resultados não são afetados.</translation>
    </message>
    <message>
        <source>%1: not a length. Type digits with one decimal separator, such as 12.7.</source>
        <translation>%1: não é um comprimento. Digite algarismos com um separador decimal, por exemplo 12,7.</translation>
    </message>
    <message>
        <source>%1: at most %2.</source>
        <translation>%1: no máximo %2.</translation>
    </message>
    <message>
        <source>The largest offset that holds the part: %1</source>
        <translation>Maior excentricidade que ainda prende a peça: %1</translation>
    </message>
    <message>
        <source>The thickest packing that holds the part: %1</source>
        <translation>Calço mais grosso que ainda prende a peça: %1</translation>
    </message>
    <message>
        <source>Offset from a packing</source>
        <translation>Excentricidade de um calço</translation>
    </message>
    <message>
        <source>Stacks of blades</source>
        <translation>Pilhas de lâminas</translation>
    </message>
    <message>
        <source>Thickness wanted</source>
        <translation>Espessura desejada</translation>
    </message>
    <message>
        <source>Empty: the nearest stack.</source>
        <translation>Vazio: a pilha mais próxima.</translation>
    </message>
    <message numerus="yes">
        <source>From your drawer of %n blade(s).</source>
        <translation>
            <numerusform>Da sua gaveta de %n lâmina.</numerusform>
            <numerusform>Da sua gaveta de %n lâminas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your drawer</source>
        <translation>Sua gaveta</translation>
    </message>
    <message numerus="yes">
        <source>Your drawer: %n blade(s)</source>
        <translation>
            <numerusform>Sua gaveta: %n lâmina</numerusform>
            <numerusform>Sua gaveta: %n lâminas</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Keep my drawer</source>
        <translation>Manter minha gaveta</translation>
    </message>
    <message>
        <source>Copy out, paste in</source>
        <translation>Copiar e colar</translation>
    </message>
    <message>
        <source>Your drawer as text, for Kestrova on another device</source>
        <translation>Sua gaveta como texto, para o Kestrova em outro aparelho</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>Selected: copy it with the menu or Ctrl+C.</source>
        <translation>Selecionado: copie pelo menu ou com Ctrl+C.</translation>
    </message>
    <message>
        <source>A drawer to paste in</source>
        <translation>Uma gaveta para colar</translation>
    </message>
    <message>
        <source>Use this drawer</source>
        <translation>Usar esta gaveta</translation>
    </message>
    <message>
        <source>The drawer pasted is yours now.</source>
        <translation>A gaveta colada agora é a sua.</translation>
    </message>
    <message>
        <source>Your drawer is as it was.</source>
        <translation>Sua gaveta continua como estava.</translation>
    </message>
    <message>
        <source>This is not a drawer: it starts with mm: or inch:, as in mm:0.050;x2;0.100.</source>
        <translation>Isto não é uma gaveta: ela começa com mm: ou inch:, como em mm:0.050;x2;0.100.</translation>
    </message>
    <message>
        <source>%1 is listed twice.</source>
        <translation>%1 aparece duas vezes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a count: x and a whole number from 1 to 999, straight after a blade.</source>
        <translation>“%1” não é uma quantidade: x e um número inteiro de 1 a 999, logo após uma lâmina.</translation>
    </message>
    <message>
        <source>More blades than a drawer holds.</source>
        <translation>Mais lâminas do que cabem numa gaveta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a thickness: digits with at most one &apos;.&apos;, more than 0.</source>
        <translation>“%1” não é uma espessura: algarismos com no máximo um “.”, maior que 0.</translation>
    </message>
    <message>
        <source>Install on this device</source>
        <translation>Instalar neste aparelho</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>The browser did not allow the copy.</source>
        <translation>O navegador não permitiu a cópia.</translation>
    </message>
    <message>
        <source>Jaw width: across the jaw&apos;s gripping face. Offset: from the lathe&apos;s axis to the part&apos;s centre, half the dial&apos;s total swing.</source>
        <extracomment>Under the calculator&apos;s entries: what the jaw width and the offset are</extracomment>
        <translation>Largura da castanha: de um lado ao outro da face de fixação da castanha. Excentricidade: do eixo do torno ao centro da peça, metade da variação total do relógio.</translation>
    </message>
    <message>
        <source>A three-jaw chuck seen from the front: the part rests against two jaws and the packing lies between the part and the third jaw, which sets the part&apos;s centre off the lathe&apos;s axis by the offset.</source>
        <extracomment>The set-up drawing&apos;s description, read by a screen reader</extracomment>
        <translation>Uma placa de três castanhas vista de frente: a peça se apoia em duas castanhas e o calço fica entre a peça e a terceira castanha, deslocando o centro da peça em relação ao eixo do torno pela excentricidade.</translation>
    </message>
    <message>
        <source>Set-up card: packing thickness</source>
        <translation>Ficha de montagem: espessura do calço</translation>
    </message>
    <message>
        <source>Fill in %1 first: the set-up card is printed once it is complete.</source>
        <extracomment>Under the Print button when an entry the set-up card needs is empty; %1 lists the entries&apos; labels</extracomment>
        <translation>Informe primeiro %1: a ficha de montagem é impressa quando estiver completa.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help on %1</source>
        <translation>Ajuda sobre %1</translation>
    </message>
    <message>
        <source>Back to Kestrova</source>
        <translation>Voltar ao Kestrova</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Voltar a: %1</translation>
    </message>
    <message>
        <source>Set the count</source>
        <translation>Definir quantidade</translation>
    </message>
    <message>
        <source>The stock holds %1 × %2 now.</source>
        <translation>O estoque tem agora %1 × %2.</translation>
    </message>
    <message>
        <source>How many: a whole number from 1 to %1.</source>
        <translation>Quantidade: um número inteiro de 1 a %1.</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::ShimsOnAnyJawWindow</name>
    <message>
        <source>Away from jaw 1 (180°)</source>
        <translation>Oposto à castanha 1 (180°)</translation>
    </message>
    <message>
        <source>Toward jaw 1 (0°)</source>
        <translation>Para a castanha 1 (0°)</translation>
    </message>
    <message>
        <source>Away from jaw 2 (300°)</source>
        <translation>Oposto à castanha 2 (300°)</translation>
    </message>
    <message>
        <source>Toward jaw 2 (120°)</source>
        <translation>Para a castanha 2 (120°)</translation>
    </message>
    <message>
        <source>Away from jaw 3 (60°)</source>
        <translation>Oposto à castanha 3 (60°)</translation>
    </message>
    <message>
        <source>Toward jaw 3 (240°)</source>
        <translation>Para a castanha 3 (240°)</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2. Looking at the chuck face, jaw 2 is 120° clockwise from jaw 1; angles run the same way from jaw 1.</source>
        <translation>Diâmetro da peça %1, largura da castanha %2. Olhando para a face da placa, a castanha 2 fica a 120° no sentido horário da castanha 1; os ângulos são contados no mesmo sentido a partir da castanha 1.</translation>
    </message>
    <message>
        <source>Offset (%1)</source>
        <translation>Excentr. (%1)</translation>
    </message>
    <message>
        <source>Shims in use (%1)</source>
        <translation>Calços em uso (%1)</translation>
    </message>
    <message>
        <source>Total swing (%1)</source>
        <translation>Variação total (%1)</translation>
    </message>
    <message>
        <source>Enter the part&apos;s diameter and the jaw width in the calculator first.</source>
        <translation>Informe primeiro, na calculadora, o diâmetro da peça e a largura da castanha.</translation>
    </message>
    <message>
        <source>Angles are degrees from 0 to 360.</source>
        <translation>Os ângulos vão de 0 a 360 graus.</translation>
    </message>
    <message>
        <source>Enter the dial&apos;s total swing.</source>
        <translation>Informe a variação total do relógio.</translation>
    </message>
    <message>
        <source>Enter where the dial reads highest, in degrees or by clicking the part&apos;s rim on the drawing.</source>
        <translation>Informe onde o relógio marca o ponto mais alto: em graus ou clicando na borda da peça no desenho.</translation>
    </message>
    <message>
        <source>Enter the shims in use under each jaw (0 where there is none).</source>
        <translation>Informe os calços em uso sob cada castanha (0 onde não houver).</translation>
    </message>
    <message>
        <source>Enter the offset and its direction, or a dial reading to true the part up.</source>
        <translation>Informe a excentricidade e sua direção, ou uma leitura do relógio para centralizar a peça.</translation>
    </message>
    <message>
        <source>Enter the direction of the offset, in degrees, by a quick choice or by clicking the drawing.</source>
        <translation>Informe a direção da excentricidade: em graus, pela escolha rápida ou clicando no desenho.</translation>
    </message>
    <message>
        <source>With the dial&apos;s reading: the chuck&apos;s error taken off.</source>
        <translation>Com a leitura do relógio: descontado o erro da placa.</translation>
    </message>
    <message>
        <source>The part would fall out between the jaws: to run where wanted, with the chuck&apos;s error taken off, it must be packed %1 toward %2°; the largest offset in that direction that still holds it: %3.</source>
        <translation>A peça cairia entre as castanhas: para girar onde desejado, descontado o erro da placa, ela precisa ser deslocada com calços %1 na direção de %2°; a maior excentricidade nessa direção que ainda a prende: %3.</translation>
    </message>
    <message>
        <source>The part would fall out between the jaws. The largest offset toward %1° that still holds it: %2.</source>
        <translation>A peça cairia entre as castanhas. A maior excentricidade na direção de %1° que ainda a prende: %2.</translation>
    </message>
    <message>
        <source>The shims in use would not hold the part: check them.</source>
        <translation>Os calços em uso não prenderiam a peça: verifique-os.</translation>
    </message>
    <message>
        <source>Shims on any jaw</source>
        <translation>Calços em qualquer castanha</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2</source>
        <translation>Diâmetro da peça %1, largura da castanha %2</translation>
    </message>
    <message>
        <source>Offset %1 toward %2°</source>
        <translation>Excentricidade %1 na direção de %2°</translation>
    </message>
    <message>
        <source>Dial reading %1, highest at %2°, shims in use %3, %4, %5</source>
        <translation>Leitura do relógio %1, ponto mais alto em %2°, calços em uso %3, %4, %5</translation>
    </message>
    <message>
        <source>Jaw %1: %2</source>
        <translation>Castanha %1: %2</translation>
    </message>
    <message>
        <source>Too many blades, too fine, to search through.</source>
        <translation>Lâminas demais, e finas demais, para a busca.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The stacks would not hold the part.</source>
        <translation>As pilhas não prenderiam a peça.</translation>
    </message>
    <message>
        <source>The stacks put the part&apos;s centre at an offset of %1 toward %2°, %3 from where it was wanted.</source>
        <translation>As pilhas colocam o centro da peça numa excentricidade de %1 na direção de %2°, a %3 de onde era desejado.</translation>
    </message>
    <message>
        <source>Set-up card: shims on any jaw</source>
        <translation>Ficha de montagem: calços em qualquer castanha</translation>
    </message>
    <message>
        <source>Offset wanted %1 toward %2° (from jaw 1, clockwise looking at the chuck face).</source>
        <translation>Excentricidade desejada %1 na direção de %2° (a partir da castanha 1, no sentido horário, olhando para a face da placa).</translation>
    </message>
    <message>
        <source>Dial reading %1, highest at %2°, with %3, %4 and %5 under jaws 1, 2 and 3.</source>
        <translation>Leitura do relógio %1, ponto mais alto em %2°, com %3, %4 e %5 sob as castanhas 1, 2 e 3.</translation>
    </message>
    <message>
        <source>Wanted: the part trued up.</source>
        <translation>Desejado: a peça centralizada.</translation>
    </message>
    <message>
        <source>Jaw %1</source>
        <translation>Castanha %1</translation>
    </message>
    <message>
        <source>no shim</source>
        <translation>sem calço</translation>
    </message>
    <message>
        <source>The shims under jaws %1 and %2 would meet: to run where wanted, with the chuck&apos;s error taken off, the part must be packed %3 toward %4°; the largest offset in that direction before they meet: %5.</source>
        <extracomment>Shims on any jaw, with a dial reading: two shims would overlap before the part is packed that far; %1 and %2 are jaw numbers</extracomment>
        <translation>Os calços sob as castanhas %1 e %2 se encostariam: para girar onde desejado, descontado o erro da placa, a peça precisa ser deslocada com calços %3 na direção de %4°; a maior excentricidade nessa direção antes que se encostem: %5.</translation>
    </message>
    <message>
        <source>The shims under jaws %1 and %2 would meet. The largest offset toward %3° before they meet: %4.</source>
        <extracomment>Shims on any jaw: two shims would overlap before the part is packed that far; %1 and %2 are jaw numbers</extracomment>
        <translation>Os calços sob as castanhas %1 e %2 se encostariam. A maior excentricidade na direção de %3° antes que se encostem: %4.</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::StackToleranceChoice</name>
    <message>
        <source>Stacks within</source>
        <translation>Pilhas dentro de</translation>
    </message>
    <message>
        <source>Unticked, each stack is the nearest the shim; ticked, the fewest blades within the tolerance</source>
        <translation>Desmarcado: cada pilha é a mais próxima do calço; marcado: o menor número de lâminas dentro da tolerância</translation>
    </message>
    <message>
        <source>Stacks within a tolerance</source>
        <translation>Pilhas dentro de uma tolerância</translation>
    </message>
    <message>
        <source>Tolerance of a stack</source>
        <translation>Tolerância de uma pilha</translation>
    </message>
    <message>
        <source>Unit of the tolerance</source>
        <extracomment>Beside the tolerance of a stack: the unit it is typed in, inch or mm, whatever the window&apos;s unit</extracomment>
        <translation>Unidade da tolerância</translation>
    </message>
    <message>
        <source>The unit the tolerance is in, whatever the window&apos;s unit</source>
        <extracomment>The tooltip of the unit beside the tolerance of a stack</extracomment>
        <translation>A unidade da tolerância, qualquer que seja a da janela</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TChuckDrawing</name>
    <message>
        <source>high</source>
        <translation>ponto alto</translation>
    </message>
    <message>
        <source>runs now</source>
        <translation>gira agora</translation>
    </message>
    <message>
        <source>with the shims shown</source>
        <translation>com os calços mostrados</translation>
    </message>
    <message>
        <source>Offset and shims drawn %1× larger</source>
        <translation>Excentricidade e calços desenhados %1× maiores</translation>
    </message>
    <message>
        <source>where the stacks put its centre</source>
        <translation>onde as pilhas põem o centro</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TDialCorrection</name>
    <message>
        <source>Part diameter %1, jaw width %2.
Offset wanted %3.</source>
        <translation>Diâmetro da peça %1, largura da castanha %2.
Excentricidade desejada %3.</translation>
    </message>
    <message>
        <source>Shim used (%1)</source>
        <translation>Calço usado (%1)</translation>
    </message>
    <message>
        <source>Dial reading, total swing (%1)</source>
        <extracomment>The dial indicator&apos;s total swing (total indicator reading) over a turn of the chuck</extracomment>
        <translation>Leitura do relógio, variação total (%1)</translation>
    </message>
    <message>
        <source>Enter the shim used and the dial&apos;s total swing.</source>
        <translation>Informe o calço usado e a variação total do relógio.</translation>
    </message>
    <message>
        <source>Enter the shim used.</source>
        <translation>Informe o calço usado.</translation>
    </message>
    <message>
        <source>Enter the dial&apos;s total swing.</source>
        <translation>Informe a variação total do relógio.</translation>
    </message>
    <message>
        <source>That shim packs for an offset of %1; with the chuck&apos;s error the part runs at %2.</source>
        <translation>Esse calço corresponde a uma excentricidade de %1; com o erro da placa, a peça gira com %2.</translation>
    </message>
    <message>
        <source>The reading gives the offset wanted: keep the shim.</source>
        <translation>A leitura dá a excentricidade desejada: mantenha o calço.</translation>
    </message>
    <message>
        <source>The chuck&apos;s error alone gives the offset wanted: no shim is needed.</source>
        <translation>Só o erro da placa já dá a excentricidade desejada: nenhum calço é necessário.</translation>
    </message>
    <message>
        <source>With no shim in, the chuck alone sets the part %1 off centre, away from the jaw to be packed, further than the %2 wanted: no shim under that jaw can give the offset.</source>
        <translation>Sem nenhum calço colocado, a placa sozinha já desloca a peça %1 do centro, para longe da castanha a ser calçada, mais do que os %2 desejados: nenhum calço sob essa castanha pode dar a excentricidade.</translation>
    </message>
    <message>
        <source>Take the shim out and put %1 under jaw 2 and %2 under jaw 3.</source>
        <translation>Retire o calço e coloque %1 sob a castanha 2 e %2 sob a castanha 3.</translation>
    </message>
    <message>
        <source>Put %1 under jaw 2 and %2 under jaw 3.</source>
        <translation>Coloque %1 sob a castanha 2 e %2 sob a castanha 3.</translation>
    </message>
    <message>
        <source>The thickest packing that holds the part: %1</source>
        <translation>O calço mais espesso que ainda prende a peça: %1</translation>
    </message>
    <message>
        <source>With a shim that thick the part falls through: check the shim used.</source>
        <translation>Com um calço tão espesso, a peça cai entre as castanhas: verifique o calço usado.</translation>
    </message>
    <message>
        <source>The stock has too many blades, too fine, to search through.</source>
        <translation>O estoque tem lâminas demais, e finas demais, para a busca.</translation>
    </message>
    <message>
        <source>The stack is exactly the %1 wanted</source>
        <translation>A pilha tem exatamente os %1 desejados</translation>
    </message>
    <message>
        <source>The stack is %1 over the %2 wanted</source>
        <translation>A pilha tem %1 a mais que os %2 desejados</translation>
    </message>
    <message>
        <source>The stack is %1 under the %2 wanted</source>
        <translation>A pilha tem %1 a menos que os %2 desejados</translation>
    </message>
    <message>
        <source>; no stack is within %1 of it, this is the nearest</source>
        <translation>; nenhuma pilha fica dentro de %1 desse valor, esta é a mais próxima</translation>
    </message>
    <message>
        <source>; it gives an offset of %1, with the chuck&apos;s error %2.</source>
        <translation>; ela dá uma excentricidade de %1; com o erro da placa, %2.</translation>
    </message>
    <message>
        <source>; the part falls through with it.</source>
        <translation>; com ela, a peça cai entre as castanhas.</translation>
    </message>
    <message>
        <source>Set-up card: correct from a dial reading</source>
        <translation>Ficha de montagem: correção pelo relógio</translation>
    </message>
    <message>
        <source>Offset wanted %1, packing one jaw.</source>
        <translation>Excentricidade desejada %1, com calço em uma castanha.</translation>
    </message>
    <message>
        <source>Shim used %1, dial reading %2 (total swing).</source>
        <translation>Calço usado %1, leitura do relógio %2 (variação total).</translation>
    </message>
    <message>
        <source>The part runs at an offset of %1; the chuck&apos;s error is %2.</source>
        <translation>A peça gira com uma excentricidade de %1; o erro da placa é %2.</translation>
    </message>
    <message>
        <source>Jaw 1, the one packed</source>
        <translation>Castanha 1, com o calço</translation>
    </message>
    <message>
        <source>Without a shim the chuck alone sets the part %1 off centre, away from the packed jaw, further than the %2 wanted: no shim under this jaw can give the offset.</source>
        <translation>Sem calço, a placa sozinha já desloca a peça %1 do centro, para longe da castanha calçada, mais do que os %2 desejados: nenhum calço sob esta castanha pode dar a excentricidade.</translation>
    </message>
    <message>
        <source>The shim used gives an offset of %1 by itself, and the reading puts the part at %2: that cannot be. Check the set-up (the shim, the jaw it is under, the dial on the part) and read the dial again.</source>
        <extracomment>Dial correction, under the answer, when the reading cannot be with the shim used: %1 is the offset the shim gives by the calculation, %2 the offset the reading says the part runs at</extracomment>
        <translation>O calço usado dá sozinho uma excentricidade de %1, e a leitura põe a peça em %2: isso não pode ser. Verifique a montagem (o calço, a castanha sobre ele, o relógio na peça) e leia o relógio de novo.</translation>
    </message>
    <message>
        <source>No shim under this jaw works: it would have to pack for an offset of %1</source>
        <extracomment>The shim to use when the one needed lets the part fall through; %1 the offset it would pack for</extracomment>
        <translation>Nenhum calço sob esta castanha serve: teria de calçar para uma excentricidade de %1</translation>
    </message>
    <message>
        <source>None until the shim used holds the part</source>
        <extracomment>The shim to use when the part falls through with the shim used itself</extracomment>
        <translation>Nenhum enquanto o calço usado não segurar a peça</translation>
    </message>
    <message>
        <source>No shim under this jaw works</source>
        <extracomment>The shim to use when the chuck alone sets the part further off than wanted</extracomment>
        <translation>Nenhum calço sob esta castanha serve</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TForm1</name>
    <message>
        <source>Inch</source>
        <extracomment>The calculator&apos;s unit choice: inch (the other choice is mm)</extracomment>
        <translation>Pol.</translation>
    </message>
    <message>
        <source>Copy result</source>
        <extracomment>The right-click menu&apos;s item that copies the packing thickness shown</extracomment>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Shim chart…</source>
        <translation>Tabela de calços…</translation>
    </message>
    <message>
        <source>Correct from a dial reading…</source>
        <translation>Corrigir pelo relógio…</translation>
    </message>
    <message>
        <source>Shims on any jaw…</source>
        <translation>Calços em qualquer castanha…</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The right-click menu&apos;s submenu that lists the languages, each in its own name</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The last item of the calculator&apos;s menus: opens the guide&apos;s page on this window in the browser</extracomment>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TShimChart</name>
    <message>
        <source>Give the first offset, the last and the step.</source>
        <translation>Informe a primeira excentricidade, a última e o passo.</translation>
    </message>
    <message>
        <source>The step must be more than 0.</source>
        <translation>O passo deve ser maior que 0.</translation>
    </message>
    <message>
        <source>The first offset must not be above the last.</source>
        <translation>A primeira excentricidade não pode ser maior que a última.</translation>
    </message>
    <message>
        <source>No printer is installed. Save as PDF keeps the chart as a file to print elsewhere.</source>
        <translation>Nenhuma impressora está instalada. “Salvar como PDF” guarda a tabela em um arquivo para imprimir em outro lugar.</translation>
    </message>
    <message>
        <source>Shim chart.pdf</source>
        <extracomment>The file name the PDF is first offered under</extracomment>
        <translation>Tabela de calços.pdf</translation>
    </message>
    <message>
        <source>Shim chart</source>
        <translation>Tabela de calços</translation>
    </message>
    <message>
        <source>Replaces the stock with a common set; asks first</source>
        <translation>Substitui o estoque por um jogo padrão; pergunta antes</translation>
    </message>
    <message>
        <source>Start from a set</source>
        <translation>Começar com um jogo</translation>
    </message>
    <message numerus="yes">
        <source>The first feeler set: %n blade(s), %1 to %2</source>
        <extracomment>A common set in the Start from menu: how many blades, the thinnest and the thickest</extracomment>
        <translation>
            <numerusform>Calibre de lâminas básico: %n lâmina, %1 a %2</numerusform>
            <numerusform>Calibre de lâminas básico: %n lâminas, %1 a %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Calibre de lâminas métrico: %n lâmina, %1 a %2</numerusform>
            <numerusform>Calibre de lâminas métrico: %n lâminas, %1 a %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inch feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Calibre de lâminas em polegadas: %n lâmina, %1 a %2</numerusform>
            <numerusform>Calibre de lâminas em polegadas: %n lâminas, %1 a %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric gauge blocks: %n piece(s), %1 to %2</source>
        <translation>
            <numerusform>Blocos-padrão métricos: %n bloco, %1 a %2</numerusform>
            <numerusform>Blocos-padrão métricos: %n blocos, %1 a %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That range has more than %1 row(s): make the step larger.</source>
        <extracomment>%1 is the most rows a chart has (10,000), written with the user&apos;s thousands separator; the plural form follows it</extracomment>
        <translation>
            <numerusform>Esse intervalo tem mais de %1 linha: aumente o passo.</numerusform>
            <numerusform>Esse intervalo tem mais de %1 linhas: aumente o passo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace your stock of %n blade(s) with this set?
%1</source>
        <translation>
            <numerusform>Substituir o seu estoque de %n lâmina por este jogo?
%1</numerusform>
            <numerusform>Substituir o seu estoque de %n lâminas por este jogo?
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Working out the stack of blades for each row…</source>
        <extracomment>Shown while Copy, Print or Save as PDF works out the stacks of a long shim chart</extracomment>
        <translation>Calculando a pilha de cada linha…</translation>
    </message>
    <message>
        <source>Give the shim&apos;s thickness, more than 0, to add it.</source>
        <extracomment>Under the shim entry when Add is pressed with no thickness, or 0, in it</extracomment>
        <translation>Informe a espessura do calço, maior que 0, para adicioná-lo.</translation>
    </message>
    <message>
        <source>The stock holds %1 × %2 already.</source>
        <extracomment>Under the shim entry when Set count asks for as many as are held already: &quot;0.050mm × 2&quot;, as the × box beside the entry counts</extracomment>
        <translation>O estoque já tem %1 × %2.</translation>
    </message>
    <message>
        <source>The stock holds %1 different shims, as many as a chart lists: remove one first.</source>
        <extracomment>Under the shim entry when Add is pressed with the stock full; %1 is how many shims it holds</extracomment>
        <translation>O estoque tem %1 calços diferentes, tantos quanto uma tabela lista: remova um primeiro.</translation>
    </message>
    <message>
        <source>Select the shims to remove in the table first.</source>
        <extracomment>Under the shim entry when Remove is pressed with no row of the table selected</extracomment>
        <translation>Selecione primeiro na tabela os calços a remover.</translation>
    </message>
    <message>
        <source>Adds as many of the shim as given to those the stock holds</source>
        <translation>Adiciona ao estoque quantos calços forem indicados</translation>
    </message>
    <message>
        <source>Makes the stock hold exactly as many of the shim as given</source>
        <translation>O estoque passa a ter exatamente quantos calços forem indicados</translation>
    </message>
    <message>
        <source>That would make %1 × %2: a stock holds at most %3 of one shim.</source>
        <extracomment>Under the shim entry when Add would make more of one shim than a stock holds: &quot;0.050mm × 1000&quot;, then 999</extracomment>
        <translation>Seriam %1 × %2: um estoque tem no máximo %3 de um mesmo calço.</translation>
    </message>
</context>
</TS>
