import { tr } from '../i18n';
import type { Tool } from '../tool';

export const stacks: Tool = {
    id: 'stacks',
    title: () => tr('Web', 'stacks'),
    mount(host) {
        host.textContent = '';
    },
};
