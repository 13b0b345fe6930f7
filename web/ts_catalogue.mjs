// A Qt Linguist file (.ts) as the page's catalogue: {context: {source:
// translation or [plural forms]}}. Unfinished, vanished and obsolete
// entries are left out, so the page shows the English source for them.
// The files are lupdate's own output, so a few patterns read them.

function unescapeXml(text) {
    return text
        .replace(/<byte value="x([0-9a-fA-F]+)"\/>/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)))
        .replace(/&#x([0-9a-fA-F]+);/g, (_, hex) => String.fromCodePoint(parseInt(hex, 16)))
        .replace(/&#([0-9]+);/g, (_, dec) => String.fromCodePoint(parseInt(dec, 10)))
        .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
        .replace(/&amp;/g, '&');
}

export function readTs(xml) {
    const catalogue = {};
    for (const [, body] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const name = unescapeXml(body.match(/<name>([\s\S]*?)<\/name>/)[1]);
        const messages = (catalogue[name] ??= {});
        for (const [, attributes, message] of body.matchAll(/<message([^>]*)>([\s\S]*?)<\/message>/g)) {
            const source = unescapeXml(message.match(/<source>([\s\S]*?)<\/source>/)[1]);
            const translation = message.match(/<translation([^>]*)>([\s\S]*?)<\/translation>|<translation([^>]*)\/>/);
            if (!translation || /type="(unfinished|vanished|obsolete)"/.test(translation[1] ?? translation[3] ?? ''))
                continue;
            if (/numerus="yes"/.test(attributes)) {
                const forms = [...(translation[2] ?? '').matchAll(/<numerusform>([\s\S]*?)<\/numerusform>/g)]
                    .map(([, form]) => unescapeXml(form));
                if (forms.length > 0 && forms.every((form) => form !== ''))
                    messages[source] = forms;
            } else if (translation[2]) {
                messages[source] = unescapeXml(translation[2]);
            }
        }
    }
    return catalogue;
}
