-- The guide's pages link each other's Markdown files (stacks.md#counts),
-- so the links work where the sources are read; the built pages link the
-- HTML made from them. A page's title is its first heading.

function Link(link)
  if not link.target:match("^%a[%w+.-]*:") then
    link.target = (link.target:gsub("^([^#]*)%.md(#?.*)$", "%1.html%2"))
  end
  return link
end

function Pandoc(doc)
  if doc.meta.pagetitle == nil then
    for _, block in ipairs(doc.blocks) do
      if block.t == "Header" and block.level == 1 then
        doc.meta.pagetitle = pandoc.utils.stringify(block.content)
        break
      end
    end
  end
  return doc
end
